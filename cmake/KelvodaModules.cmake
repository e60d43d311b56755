# Modules, reflection and tests of the project, each declared in one call.

include(KelvodaPlugins)

# offsetof on reflected classes is how the generated tables find their members.
set(KELVODA_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-invalid-offsetof)
# GCC 12's array-bounds and maybe-uninitialized analyses report standard-library code falsely once it
# is optimised (std::string moves, std::invoke through member pointers); the sanitizer builds check
# what they would.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
	list(APPEND KELVODA_WARNINGS -Wno-array-bounds -Wno-maybe-uninitialized)
endif()
# GCC 12 reports a restrict overlap inside std::string when it inlines "text" + std::string at -O3,
# a known false positive of that release alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12 AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
	list(APPEND KELVODA_WARNINGS -Wno-restrict)
endif()

# Modules are static libraries linked whole: their registrations run from static initialisers
# that nothing references by name. A target names every module it uses directly, even one that
# another module brings. CMake drops a library named again once all that need it come before it,
# but repeats one to put it after a library that needs it, and a whole archive linked twice defines
# its symbols twice. So the modules named, with all they bring, are linked users first.
function(kel_link_modules Target Visibility)
	set_property(TARGET ${Target} APPEND PROPERTY KELVODA_LINKED_MODULES ${ARGN})
	set_property(GLOBAL PROPERTY KELVODA_VISITED "")
	set_property(GLOBAL PROPERTY KELVODA_USED_FIRST "")
	foreach(Module IN LISTS ARGN)
		kel_visit_module(${Module})
	endforeach()
	get_property(Ordered GLOBAL PROPERTY KELVODA_USED_FIRST)
	list(REVERSE Ordered)
	foreach(Module IN LISTS Ordered)
		target_link_libraries(${Target} ${Visibility} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${Module}>")
	endforeach()
endfunction()

# Appends Module to KELVODA_USED_FIRST after every module it links.
function(kel_visit_module Module)
	get_property(Visited GLOBAL PROPERTY KELVODA_VISITED)
	if(Module IN_LIST Visited)
		return()
	endif()
	set_property(GLOBAL APPEND PROPERTY KELVODA_VISITED ${Module})
	if(TARGET ${Module})
		get_property(Linked TARGET ${Module} PROPERTY KELVODA_LINKED_MODULES)
		foreach(Used IN LISTS Linked)
			kel_visit_module(${Used})
		endforeach()
	endif()
	set_property(GLOBAL APPEND PROPERTY KELVODA_USED_FIRST ${Module})
endfunction()

# Annotated headers keep declarations that only the header tool reads (structures defined elsewhere)
# inside #if !CPP, as the engine does.
add_compile_definitions(CPP=1)

# The manifests of the reflected modules Target depends on, directly or through other modules.
function(kel_dependency_manifests Target OutVar)
	get_target_property(Queue ${Target} KELVODA_LINKED_MODULES)
	set(Seen "")
	set(Manifests "")
	while(Queue)
		list(POP_FRONT Queue Dependency)
		if(Dependency IN_LIST Seen OR NOT TARGET ${Dependency})
			continue()
		endif()
		list(APPEND Seen ${Dependency})
		get_target_property(Manifest ${Dependency} KEL_MANIFEST)
		if(Manifest)
			list(APPEND Manifests ${Manifest})
		endif()
		get_target_property(Next ${Dependency} KELVODA_LINKED_MODULES)
		if(Next)
			list(APPEND Queue ${Next})
		endif()
	endwhile()
	set(${OutVar} ${Manifests} PARENT_SCOPE)
endfunction()

# Runs the header tool over every annotated header of a module; adds the generated sources. The run
# reads the manifests of the modules the target depends on and writes the module's own.
function(kel_reflect_module Target ModuleDir)
	file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${ModuleDir}/*.h)
	set(Annotated "")
	set(Outputs "")
	set(GeneratedDir ${CMAKE_CURRENT_BINARY_DIR}/Generated/${Target})
	foreach(Header IN LISTS Headers)
		file(STRINGS ${Header} Marks REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|DECLARE_DYNAMIC_[A-Z_]*DELEGATE[A-Za-z_]*)[ \t]*\\(")
		if(Marks)
			get_filename_component(Base ${Header} NAME_WE)
			if(Base IN_LIST SeenBases)
				message(FATAL_ERROR "${Header}: a second reflected header named ${Base} in module ${Target}")
			endif()
			list(APPEND SeenBases ${Base})
			list(APPEND Annotated ${Header})
			list(APPEND Outputs ${GeneratedDir}/${Base}.generated.h ${GeneratedDir}/${Base}.gen.cpp)
		endif()
	endforeach()
	list(APPEND Outputs ${GeneratedDir}/${Target}.init.gen.cpp)
	set(Manifest ${GeneratedDir}/${Target}.manifest)
	kel_dependency_manifests(${Target} DependencyManifests)
	set(ManifestOptions "")
	foreach(DependencyManifest IN LISTS DependencyManifests)
		list(APPEND ManifestOptions --manifest ${DependencyManifest})
	endforeach()
	add_custom_command(
		OUTPUT ${Outputs} ${Manifest}
		COMMAND HeaderTool --module ${Target} --output ${GeneratedDir} --root ${CMAKE_SOURCE_DIR} ${ManifestOptions} ${Annotated}
		DEPENDS HeaderTool ${Annotated} ${DependencyManifests}
		COMMENT "Generating reflection code for ${Target}"
		VERBATIM)
	set_target_properties(${Target} PROPERTIES KEL_MANIFEST ${Manifest})
	target_sources(${Target} PRIVATE ${Outputs})
	target_include_directories(${Target} PUBLIC ${GeneratedDir})
	# Generated sources include their header by its path from the repository root.
	set_source_files_properties(${Outputs} PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR})
endfunction()

# kel_add_module(<Name> [REFLECTED] [DEPENDS <modules>...] [LIBRARIES <other libraries>...])
# Sources are every .cpp below the calling folder; Public/ and Classes/ are exported, Private/ is not.
# A module without Public/ exports its own folder, as the game module does.
function(kel_add_module Name)
	cmake_parse_arguments(ARG "REFLECTED" "" "DEPENDS;LIBRARIES" ${ARGN})
	set(Dir ${CMAKE_CURRENT_SOURCE_DIR})
	file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${Dir}/*.cpp)
	file(GLOB_RECURSE Headers CONFIGURE_DEPENDS ${Dir}/*.h)
	add_library(${Name} STATIC ${Sources} ${Headers})
	target_compile_options(${Name} PRIVATE ${KELVODA_WARNINGS})
	string(TOUPPER ${Name} Upper)
	target_compile_definitions(${Name} PUBLIC ${Upper}_API=)
	set(HasPublic FALSE)
	foreach(Sub Public Classes)
		if(IS_DIRECTORY ${Dir}/${Sub})
			target_include_directories(${Name} PUBLIC ${Dir}/${Sub})
			set(HasPublic TRUE)
		endif()
	endforeach()
	if(HasPublic)
		target_include_directories(${Name} PRIVATE ${Dir})
	else()
		target_include_directories(${Name} PUBLIC ${Dir})
	endif()
	if(IS_DIRECTORY ${Dir}/Private)
		target_include_directories(${Name} PRIVATE ${Dir}/Private)
	endif()
	kel_link_modules(${Name} PUBLIC ${ARG_DEPENDS})
	if(ARG_LIBRARIES)
		target_link_libraries(${Name} PUBLIC ${ARG_LIBRARIES})
	endif()
	if(ARG_REFLECTED)
		kel_reflect_module(${Name} ${Dir})
	endif()
endfunction()

# kel_add_test(<Name> DEPENDS <modules>... [SOURCES <files>...] [LIBRARIES <libs>...])
# Sources default to every .cpp below the calling folder. Each test case is its own CTest test. Every
# test program has the one main of Tests/Support, which starts the engine before the first test;
# programs with worlds name WorldTestSupport among their DEPENDS.
function(kel_add_test Name)
	cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES;LIBRARIES" ${ARGN})
	if(NOT ARG_SOURCES)
		file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
	endif()
	add_executable(${Name} ${ARG_SOURCES})
	target_compile_options(${Name} PRIVATE ${KELVODA_WARNINGS})
	kel_link_modules(${Name} PRIVATE TestMain ${ARG_DEPENDS})
	target_link_libraries(${Name} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBRARIES})
	gtest_discover_tests(${Name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
