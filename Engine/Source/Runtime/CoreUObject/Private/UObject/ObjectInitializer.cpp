#include "UObject/ObjectInitializer.h"

#include "CoreUObjectLog.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

static thread_local FObjectInitializer* GCurrentInitializer = nullptr;

FObjectInitializer::FObjectInitializer(void* InMemory, const FStaticConstructObjectParameters& Params, UObject* InArchetype)
    : Memory(InMemory), Class(Params.Class), Outer(Params.Outer), Name(Params.Name), Flags(Params.SetFlags), Archetype(InArchetype),
      Previous(GCurrentInitializer)
{
	GCurrentInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
	check(GCurrentInitializer == this);
	GCurrentInitializer = Previous;
}

FObjectInitializer& FObjectInitializer::Get()
{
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
		UObject* Template = StaticFindObjectFast(ClassToCreateByDefault, Archetype, SubobjectName);
		Params.Template = Template;
	}
	UObject* Result = StaticConstructObject_Internal(Params);
	UE_CLOG(!Result && bIsRequired, LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject: could not create the required %s in %s"),
	        *SubobjectName.ToString(), *Name.ToString());
	return Result;
}

static bool IsOwnDefaultSubobjectOf(const UObject* Value, const UObject* Owner)
{
	return Value && Value->GetOuter() == Owner && Value->IsDefaultSubobject();
}

void FObjectInitializer::InitProperties() const
{
	UObject* Obj = GetObj();
	if (!Archetype || Archetype == Obj || (Flags & RF_ClassDefaultObject))
	{
		// A class default object takes its values from its constructor alone.
		return;
	}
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
		const void* Src = Property->ContainerPtrToValuePtr<void>(Archetype);
		if (const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
		{
			UObject* Referenced = ObjectProperty->GetObjectPropertyValue(Src);
			if (IsOwnDefaultSubobjectOf(Referenced, Archetype))
			{
				// The archetype's own subobject stands for ours of the same name.
				if (UObject* Own = StaticFindObjectFast(nullptr, Obj, Referenced->GetFName()))
				{
					ObjectProperty->SetObjectPropertyValue(Dest, Own);
				}
				continue;
			}
		}
		Property->CopyCompleteValue(Dest, Src);
	}
}

void FObjectInitializer::PostConstructInit()
{
	InitProperties();
	UObject* Obj = GetObj();
	Obj->PostInitProperties();
	Obj->ClearFlags(RF_NeedInitialization);
}
