/*
 * Holds the state of one object's construction: it creates default subobjects while the
 * constructor runs and afterwards fills the properties from the archetype. The initializers alive
 * on a thread form a stack linked through Previous, so a subobject built inside its owner's
 * constructor has its own initializer and the owner's becomes current again when that one ends.
 * PostConstructInit must follow the constructor, since the archetype's values replace those the
 * constructor set.
 */
#include "UObject/ObjectInitializer.h"

#include "CoreUObjectLog.h"
#include "UObject/Class.h"
#include "UObject/ReferenceCollector.h"
#include "UObject/UnrealType.h"

// Top of this thread's stack; objects under construction on other threads have stacks of their
// own.
static thread_local FObjectInitializer* GCurrentInitializer = nullptr;

FObjectInitializer::FObjectInitializer(void* InMemory, const FStaticConstructObjectParameters& Params, UObject* InArchetype)
    : Memory(InMemory), Class(Params.Class), Outer(Params.Outer), Name(Params.Name), Flags(Params.SetFlags), Archetype(InArchetype),
      Previous(GCurrentInitializer)
{
	GCurrentInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
	// Initializers must end in the reverse order of their creation. If an outer one ended first,
	// restoring its Previous would drop the inner one that is still in use.
	check(GCurrentInitializer == this);
	GCurrentInitializer = Previous;
}

FObjectInitializer& FObjectInitializer::Get()
{
	// Get requires a construction in progress, while GetCurrent returns null when there is none.
	checkf(GCurrentInitializer, TEXT("FObjectInitializer::Get: no object is being constructed on this thread"));
	return *GCurrentInitializer;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return GCurrentInitializer;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, const UClass* ReturnType,
                                                    const UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	if (SubobjectOuter != GetObj())
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject(%s): %s is not the object under construction (%s)"),
		       *SubobjectName.ToString(), SubobjectOuter ? *SubobjectOuter->GetFullName() : TEXT("null"), *Name.ToString());
		return nullptr;
	}
	if (!ClassToCreateByDefault || !ReturnType || !ClassToCreateByDefault->IsChildOf(ReturnType))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject(%s) in %s: %s is not a %s"), *SubobjectName.ToString(),
		       *Name.ToString(), ClassToCreateByDefault ? *ClassToCreateByDefault->GetName() : TEXT("None"),
		       ReturnType ? *ReturnType->GetName() : TEXT("None"));
		return nullptr;
	}
	FStaticConstructObjectParameters Params(ClassToCreateByDefault);
	Params.Outer = SubobjectOuter;
	Params.Name = SubobjectName;
	// RF_ClassDefaultObject is left out of the inherited flags. A subobject carrying it would be
	// taken for a class default object by InitProperties and would skip the copy from its
	// template.
	Params.SetFlags = (Flags & (RF_Public | RF_ArchetypeObject | RF_Transient)) | RF_DefaultSubObject;
	if (Flags & RF_ClassDefaultObject)
	{
		// The class default object's subobjects are the templates of every instance's.
		Params.SetFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		Params.SetFlags |= RF_Transient;
	}
	if (Archetype)
	{
		// The archetype's subobject of the same name serves as template if it is of the class to
		// create or a child of it; otherwise Template is null.
		UObject* Template = StaticFindObjectFast(ClassToCreateByDefault, Archetype, SubobjectName);
		Params.Template = Template;
	}
	UObject* Result = StaticConstructObject_Internal(Params);
	// An optional subobject that could not be made yields null without this message.
	UE_CLOG(!Result && bIsRequired, LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject: could not create the required %s in %s"),
	        *SubobjectName.ToString(), *Name.ToString());
	return Result;
}

namespace
{
	// Points references to the archetype's own default subobjects at the new object's subobjects
	// of the same name: each object owns its subobjects, the archetype's are only their templates.
	class FSubobjectRemapper : public FReferenceCollector
	{
	public:
		FSubobjectRemapper(const UObject* InArchetype, UObject* InObject) : Archetype(InArchetype), Object(InObject) {}

		void HandleObjectReference(UObject*& Referenced, const UObject*, const FProperty*) override
		{
			// Only references to objects directly inside the archetype are redirected; a reference
			// to some other object, such as a shared asset, stays as copied.
			if (Referenced && Referenced->GetOuter() == Archetype && Referenced->IsDefaultSubobject())
			{
				// The class is left open because the name within the new object decides. If the
				// new object has no such subobject the reference becomes null instead of pointing
				// into the archetype.
				Referenced = StaticFindObjectFast(nullptr, Object, Referenced->GetFName());
			}
		}

	private:
		const UObject* Archetype;
		UObject* Object;
	};
}

void FObjectInitializer::InitProperties() const
{
	UObject* Obj = GetObj();
	if (!Archetype || Archetype == Obj || (Flags & RF_ClassDefaultObject))
	{
		// A class default object takes its values from its constructor alone.
		return;
	}
	FSubobjectRemapper Remapper(Archetype, Obj);
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		FProperty* Property = *It;
		if (Property->HasAnyPropertyFlags(CPF_Transient) || CastField<FDelegateProperty>(Property) ||
		    CastField<FMulticastDelegateProperty>(Property))
		{
			// Transient values and bindings belong to each object, as its constructor made them.
			continue;
		}
		void* Dest = Property->ContainerPtrToValuePtr<void>(Obj);
		Property->CopyCompleteValue(Dest, Property->ContainerPtrToValuePtr<void>(Archetype));
		if (Property->ContainsObjectReference())
		{
			// This has to follow the copy, which has just brought in the archetype's own pointers.
			Property->CollectObjectReferences(Dest, Remapper, Obj);
		}
	}
}

void FObjectInitializer::PostConstructInit()
{
	// Archetype and config values go in before PostInitProperties, so an override of it sees them
	// in place. RF_NeedInitialization is cleared last and is still set during that call.
	InitProperties();
	UObject* Obj = GetObj();
	// Objects of a config class start from the values their class default object read.
	if ((Flags & RF_ClassDefaultObject) && Class->HasAnyClassFlags(CLASS_Config))
	{
		Obj->LoadConfig();
	}
	Obj->PostInitProperties();
	Obj->ClearFlags(RF_NeedInitialization);
}
