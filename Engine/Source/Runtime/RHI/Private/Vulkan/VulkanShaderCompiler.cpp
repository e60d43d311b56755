// glslang's headers come before the engine's: they use names the engine defines as macros (check).
#define ENABLE_HLSL 1
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv_cross_c.h>

#include "RHIShaderCompiler.h"

#include <mutex>
#include <string>
#include <vector>

namespace
{
	// glslang's set-up is per process; compiles share its tables, so they run one at a time.
	std::mutex& CompilerLock()
	{
		static std::mutex Lock;
		static std::once_flag Initialized;
		// A second thread arriving during set-up blocks here until it is finished, so nobody
		// receives the mutex before glslang is ready.
		std::call_once(Initialized, [] { glslang::InitializeProcess(); });
		return Lock;
	}

	std::string ToUtf8(const FString& Text)
	{
		// The converted text is a temporary that dies with this statement, so it is copied into
		// the returned string.
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	// Feeds glslang's preprocessor the files the resolver finds, and keeps their text until the
	// compile ends.
	class FIncluder : public glslang::TShader::Includer
	{
	public:
		// Keeps references to the resolver and the error text, so both must outlive the includer;
		// CompileToSpirv uses it as a local within one request.
		FIncluder(const FRHIShaderIncludeResolver& InResolve, FString& InErrors) : Resolve(InResolve), Errors(InErrors) {}

		IncludeResult* includeLocal(const char* HeaderName, const char* IncluderName, size_t) override
		{
			return Include(HeaderName, IncluderName);
		}

		IncludeResult* includeSystem(const char* HeaderName, const char* IncluderName, size_t) override
		{
			return Include(HeaderName, IncluderName);
		}

		void releaseInclude(IncludeResult* Result) override
		{
			// The header data points into this string, which Include allocated and passed along as
			// user data, so the text and its result are freed together.
			delete static_cast<std::string*>(Result->userData);
			delete Result;
		}

	private:
		IncludeResult* Include(const char* HeaderName, const char* IncluderName)
		{
			FString Name;
			FString Source;
			FString Error;
			if (!Resolve || !Resolve(UTF8_TO_TCHAR(HeaderName), UTF8_TO_TCHAR(IncluderName ? IncluderName : ""), Name, Source, Error))
			{
				Errors += FString::Printf(TEXT("%s: cannot include \"%s\": %s\n"), UTF8_TO_TCHAR(IncluderName ? IncluderName : ""),
				                          UTF8_TO_TCHAR(HeaderName), *Error);
				return nullptr;
			}
			// IncludeResult stores a pointer and a length, not a copy. The text therefore lives on
			// the heap until releaseInclude, since glslang reads it after this function has
			// returned.
			std::string* Text = new std::string(ToUtf8(Source));
			return new IncludeResult(ToUtf8(Name), Text->data(), Text->size(), Text);
		}

		const FRHIShaderIncludeResolver& Resolve;
		FString& Errors;
	};

	// Turns HLSL into SPIR-V in three stages: parse with the definitions and includes applied,
	// link and assign bindings, then generate code. A failed parse or link appends glslang's log
	// to OutErrors. The lock is held throughout, so a slow include resolver delays other compiles
	// too, and a resolver that itself compiles a shader would deadlock.
	bool CompileToSpirv(const FRHIShaderCompileRequest& Request, std::vector<uint32>& OutSpirv, FString& OutErrors)
	{
		std::lock_guard<std::mutex> Guard(CompilerLock());
		const std::string Source = ToUtf8(Request.Source);
		const std::string SourceName = ToUtf8(Request.SourceName);
		const std::string EntryPoint = ToUtf8(Request.EntryPoint);
		std::string Preamble;
		for (const FRHIShaderDefinition& Definition : Request.Definitions)
		{
			// A definition named USE_FOG with the value 1 becomes the line "#define USE_FOG 1",
			// placed ahead of the source, so the file's own line numbers in messages stay
			// unchanged.
			Preamble += "#define " + ToUtf8(Definition.Name) + " " + ToUtf8(Definition.Value) + "\n";
		}
		// glslang keeps pointers to these arrays and to the preamble instead of copying them, so
		// they and the strings behind them must stay alive and unmodified until parse has
		// finished.
		const char* Strings[] = {Source.c_str()};
		const int Lengths[] = {int(Source.size())};
		const char* Names[] = {SourceName.c_str()};

		glslang::TShader Shader(EShLangCompute);
		Shader.setStringsWithLengthsAndNames(Strings, Lengths, Names, 1);
		Shader.setPreamble(Preamble.c_str());
		Shader.setEntryPoint(EntryPoint.c_str());
		Shader.setEnvInput(glslang::EShSourceHlsl, EShLangCompute, glslang::EShClientVulkan, 100);
		Shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_1);
		// RHIShaderFormatVersion spells out this SPIR-V version; change the two together.
		Shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_3);
		// Without it every resource would share set 0, binding 0.
		Shader.setAutoMapBindings(true);
		Shader.setHlslIoMapping(true);
		const EShMessages Messages = EShMessages(EShMsgSpvRules | EShMsgVulkanRules | EShMsgReadHlsl);
		FIncluder Includer(Request.ResolveInclude, OutErrors);
		if (!Shader.parse(GetDefaultResources(), 100, false, Messages, Includer))
		{
			OutErrors += UTF8_TO_TCHAR(Shader.getInfoLog());
			return false;
		}
		// Declared after Shader so that it is destroyed first: glslang requires a program to go
		// before the shaders linked into it.
		glslang::TProgram Program;
		Program.addShader(&Shader);
		// mapIO needs a linked program and settles the binding numbers that FReflection later
		// reads back from the code.
		if (!Program.link(Messages) || !Program.mapIO())
		{
			OutErrors += UTF8_TO_TCHAR(Program.getInfoLog());
			return false;
		}
		glslang::SpvOptions Options;
		// The optimiser also runs the clean-up that legal HLSL output needs.
		Options.disableOptimizer = false;
		std::vector<unsigned int> Spirv;
		glslang::GlslangToSpv(*Program.getIntermediate(EShLangCompute), Spirv, &Options);
		OutSpirv.assign(Spirv.begin(), Spirv.end());
		return !OutSpirv.empty();
	}

	// Reads the finished SPIR-V back through SPIRV-Cross to learn what the shader binds. The
	// constructor parses the code and records success in bValid; Fill then copies the findings
	// into an FRHIShaderCode. Its objects all belong to Context, so nothing taken from them may be
	// used after the destructor unless copied.
	class FReflection
	{
	public:
		FReflection(const std::vector<uint32>& Spirv, FString& InErrors) : Errors(InErrors)
		{
			// Each step needs the result of the one before, and && stops at the first failure, so
			// no later call receives a null handle.
			bValid =
			    spvc_context_create(&Context) == SPVC_SUCCESS &&
			    spvc_context_parse_spirv(Context, Spirv.data(), Spirv.size(), &Ir) == SPVC_SUCCESS &&
			    spvc_context_create_compiler(Context, SPVC_BACKEND_NONE, Ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP, &Compiler) == SPVC_SUCCESS;
			// Only variables the entry point really uses are listed; a texture that is declared
			// but never read gets no binding.
			spvc_set Active = nullptr;
			bValid = bValid && spvc_compiler_get_active_interface_variables(Compiler, &Active) == SPVC_SUCCESS &&
			         spvc_compiler_create_shader_resources_for_active_variables(Compiler, &Resources, Active) == SPVC_SUCCESS;
			if (!bValid)
			{
				Errors += FString::Printf(TEXT("reflection of the compiled code failed: %s\n"),
				                          UTF8_TO_TCHAR(Context ? spvc_context_get_last_error_string(Context) : "no context"));
			}
		}

		~FReflection()
		{
			if (Context)
			{
				// Frees the parsed code, the compiler and the resource lists as well, which is why
				// they have no clean-up of their own.
				spvc_context_destroy(Context);
			}
		}

		// Can fail after part of Code has been written, so the result decides whether Code may be
		// used.
		bool Fill(FRHIShaderCode& Code)
		{
			if (!bValid)
			{
				return false;
			}
			const spvc_entry_point* EntryPoints = nullptr;
			size_t NumEntryPoints = 0;
			spvc_compiler_get_entry_points(Compiler, &EntryPoints, &NumEntryPoints);
			if (NumEntryPoints != 1)
			{
				Errors += TEXT("the compiled code does not hold exactly one entry point\n");
				return false;
			}
			Code.EntryPoint = UTF8_TO_TCHAR(EntryPoints[0].name);
			for (uint32 Axis = 0; Axis < 3; ++Axis)
			{
				// A missing size reads as 0 and is raised to 1, so multiplying by the group size
				// never gives zero. [numthreads(8, 8, 1)] gives 8, 8, 1.
				Code.ThreadGroupSize[Axis] =
				    FMath::Max<uint32>(spvc_compiler_get_execution_mode_argument_by_index(Compiler, SpvExecutionModeLocalSize, Axis), 1);
			}
			// The order here fixes the order of Code.Resources: with loose parameters, two
			// textures and a sampler, the block is entry 0, the textures 1 and 2, the sampler 3.
			// The first failure ends the chain.
			return AddUniformBuffers(Code) && AddResources(Code, SPVC_RESOURCE_TYPE_SEPARATE_IMAGE, ERHIShaderResourceKind::Texture) &&
			       AddResources(Code, SPVC_RESOURCE_TYPE_SEPARATE_SAMPLERS, ERHIShaderResourceKind::Sampler) &&
			       AddResources(Code, SPVC_RESOURCE_TYPE_STORAGE_BUFFER, ERHIShaderResourceKind::RWBuffer) &&
			       AddResources(Code, SPVC_RESOURCE_TYPE_STORAGE_IMAGE, ERHIShaderResourceKind::RWTexture) && RejectUnsupported();
		}

	private:
		TConstArrayView<spvc_reflected_resource> List(spvc_resource_type Type) const
		{
			// Both start out empty, so a query that fails yields an empty view. The items are
			// owned by Context.
			const spvc_reflected_resource* Items = nullptr;
			size_t Count = 0;
			spvc_resources_get_resource_list_for_type(Resources, Type, &Items, &Count);
			return TConstArrayView<spvc_reflected_resource>(Items, int32(Count));
		}

		bool AddBinding(FRHIShaderCode& Code, const spvc_reflected_resource& Resource, ERHIShaderResourceKind Kind)
		{
			FRHIShaderResourceBinding Binding;
			Binding.Name = UTF8_TO_TCHAR(Resource.name);
			Binding.Kind = Kind;
			Binding.Set = spvc_compiler_get_decoration(Compiler, Resource.id, SpvDecorationDescriptorSet);
			Binding.Binding = spvc_compiler_get_decoration(Compiler, Resource.id, SpvDecorationBinding);
			// An HLSL register space becomes the descriptor set: register(t0, space1) arrives as
			// set 1 and is refused, while register(t0) is set 0 and passes.
			if (Binding.Set != 0)
			{
				Errors += FString::Printf(TEXT("%s: register space %u is not supported; use space 0\n"), *Binding.Name, Binding.Set);
				return false;
			}
			Code.Resources.Add(Binding);
			return true;
		}

		bool AddResources(FRHIShaderCode& Code, spvc_resource_type Type, ERHIShaderResourceKind Kind)
		{
			for (const spvc_reflected_resource& Resource : List(Type))
			{
				ERHIShaderResourceKind ResourceKind = Kind;
				// SPIR-V has one storage buffer class for both kinds, and the read-only ones are
				// told apart by NonWritable on their first member. StructuredBuffer thus becomes
				// Buffer, and RWStructuredBuffer stays RWBuffer.
				if (Kind == ERHIShaderResourceKind::RWBuffer &&
				    spvc_compiler_get_member_decoration(Compiler, Resource.base_type_id, 0, SpvDecorationNonWritable))
				{
					ResourceKind = ERHIShaderResourceKind::Buffer;
				}
				if (!AddBinding(Code, Resource, ResourceKind))
				{
					return false;
				}
			}
			return true;
		}

		// The loose parameters' block; offsets come from the code itself, never from a packing rule.
		bool AddUniformBuffers(FRHIShaderCode& Code)
		{
			for (const spvc_reflected_resource& Resource : List(SPVC_RESOURCE_TYPE_UNIFORM_BUFFER))
			{
				// glslang gathers global variables declared outside any cbuffer into a block of
				// this name; a cbuffer the author declared has its own name and is refused.
				if (std::string(Resource.name) != "$Global")
				{
					Errors +=
					    FString::Printf(TEXT("constant buffer %s: only loose parameters are supported\n"), UTF8_TO_TCHAR(Resource.name));
					return false;
				}
				const spvc_type Type = spvc_compiler_get_type_handle(Compiler, Resource.base_type_id);
				size_t BlockSize = 0;
				// The size runs to the end of the last member without rounding up: a float4 at
				// offset 0 and a float at 16 give 20, not 32.
				spvc_compiler_get_declared_struct_size(Compiler, Type, &BlockSize);
				Code.LooseParametersSize = uint32(BlockSize);
				for (unsigned Member = 0; Member < spvc_type_get_num_member_types(Type); ++Member)
				{
					FRHIShaderLooseParameter Parameter;
					Parameter.Name = UTF8_TO_TCHAR(spvc_compiler_get_member_name(Compiler, Resource.base_type_id, Member));
					unsigned Offset = 0;
					size_t Size = 0;
					spvc_compiler_type_struct_member_offset(Compiler, Type, Member, &Offset);
					spvc_compiler_get_declared_struct_member_size(Compiler, Type, Member, &Size);
					Parameter.Offset = Offset;
					Parameter.Size = uint32(Size);
					Code.LooseParameters.Add(Parameter);
				}
				// Taken before AddBinding appends the block, so the count is the index the block
				// is about to get; after the call it would be one too high.
				Code.LooseParametersSlot = Code.Resources.Num();
				if (!AddBinding(Code, Resource, ERHIShaderResourceKind::UniformBuffer))
				{
					return false;
				}
			}
			return true;
		}

		bool RejectUnsupported()
		{
			// These types have no ERHIShaderResourceKind here, so a single active one fails the
			// compile instead of being left out of the bindings unnoticed.
			const spvc_resource_type Unsupported[] = {SPVC_RESOURCE_TYPE_SAMPLED_IMAGE, SPVC_RESOURCE_TYPE_PUSH_CONSTANT};
			for (spvc_resource_type Type : Unsupported)
			{
				for (const spvc_reflected_resource& Resource : List(Type))
				{
					Errors +=
					    FString::Printf(TEXT("%s: combined samplers and push constants are not supported\n"), UTF8_TO_TCHAR(Resource.name));
					return false;
				}
			}
			return true;
		}

		FString& Errors;
		spvc_context Context = nullptr;
		spvc_parsed_ir Ir = nullptr;
		spvc_compiler Compiler = nullptr;
		spvc_resources Resources = nullptr;
		bool bValid = false;
	};
}

// Compiles a compute shader and then reflects on the result. OutCode is reset first, so nothing
// survives from an earlier compile, while OutErrors is only appended to. If reflection fails,
// OutCode already holds the SPIR-V, so callers must go by the return value and not by whether code
// is present.
bool RHICompileShader(const FRHIShaderCompileRequest& Request, FRHIShaderCode& OutCode, FString& OutErrors)
{
	OutCode = FRHIShaderCode();
	if (Request.Frequency != SF_Compute)
	{
		OutErrors += FString::Printf(TEXT("%s: only compute shaders are compiled here\n"), *Request.SourceName);
		return false;
	}
	std::vector<uint32> Spirv;
	if (!CompileToSpirv(Request, Spirv, OutErrors))
	{
		return false;
	}
	OutCode.Frequency = Request.Frequency;
	OutCode.Spirv.Append(Spirv.data(), int32(Spirv.size()));
	FReflection Reflection(Spirv, OutErrors);
	return Reflection.Fill(OutCode);
}

const TCHAR* RHIShaderFormatVersion()
{
	// Raise it with any change to the compiler's settings or to FRHIShaderCode's layout.
	return TEXT("SPIRV-1.3-glslang12-v1");
}
