// Registrations made after start-up, as a module loaded later makes them, are processed by the
// next call, and only once.

#include "EnginePrinters.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	struct FLateRecord
	{
		int32 Value = 5;
	};

	// Goes up each time the package is really built, so the test can tell a second construction
	// from a cached answer.
	int32 GNumLatePackageConstructions = 0;

	// Builds the package on the first call and returns the cached pointer afterwards. Both the
	// package registration and the struct parameters refer to this function, so it has to stand
	// being called repeatedly.
	UPackage* ConstructLatePackage()
	{
		static UPackage* Package = nullptr;
		if (!Package)
		{
			++GNumLatePackageConstructions;
			static const UE::CodeGen::FPackageParams Params = {"/Script/LateModule", nullptr, 0, PKG_CompiledIn};
			UE::CodeGen::ConstructUPackage(Package, Params);
		}
		return Package;
	}

	// Describes FLateRecord to the reflection system: one int property at its offset, and the
	// struct parameters that name the package it belongs to.
	struct FLateRecordStatics
	{
		static inline const UE::CodeGen::FPropertyParams Value = {
		    .Name = "Value",
		    .Kind = UE::CodeGen::EPropertyKind::Int,
		    .PropertyFlags = CPF_Edit,
		    .Offset = STRUCT_OFFSET(FLateRecord, Value),
		    .Ops = &UE::CodeGen::TypeOps<int32>,
		};
		static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {&Value};
		static inline const UE::CodeGen::FStructParams StructParams = {
		    &ConstructLatePackage,      nullptr,       "LateRecord", &UE::CodeGen::TypeOps<FLateRecord>, Properties,
		    UE_ARRAY_COUNT(Properties), STRUCT_Native,
		};
	};

	// Follows the same build-once pattern, with the static pointer as the cache.
	UScriptStruct* ConstructLateRecord()
	{
		static UScriptStruct* Struct = nullptr;
		if (!Struct)
		{
			UE::CodeGen::ConstructUScriptStruct(Struct, FLateRecordStatics::StructParams);
		}
		return Struct;
	}

	constexpr UE::CodeGen::FStructRegistration GLateStructs[] = {{&ConstructLateRecord, TEXT("LateRecord")}};
}

TEST(ProcessNewlyLoadedUObjects, ProcessesLaterRegistrationsOnce)
{
	const int32 RegistrationsBefore = UE::CodeGen::GetCompiledInRegistrations().Num();
	UE::CodeGen::FRegisterCompiledInPackage Package({&ConstructLatePackage, TEXT("/Script/LateModule")});
	UE::CodeGen::FRegisterCompiledInInfo Header(
	    {TEXT("/Script/LateModule"), TEXT("LateRecord.h"), nullptr, 0, GLateStructs, UE_ARRAY_COUNT(GLateStructs), nullptr, 0});
	// Only the header information adds to this list; the package registration does not, hence one
	// more and not two.
	EXPECT_EQ(UE::CodeGen::GetCompiledInRegistrations().Num(), RegistrationsBefore + 1);
	// Registering merely records what is to be built, so the struct must not be findable yet.
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/LateModule.LateRecord")), nullptr);

	ProcessNewlyLoadedUObjects();
	UScriptStruct* Struct = FindObject<UScriptStruct>(nullptr, TEXT("/Script/LateModule.LateRecord"));
	ASSERT_NE(Struct, nullptr);
	EXPECT_EQ(Struct->GetStructureSize(), int32(sizeof(FLateRecord)));
	EXPECT_NE(FindFProperty<FIntProperty>(Struct, TEXT("Value")), nullptr);
	EXPECT_TRUE(FindPackage(nullptr, TEXT("/Script/LateModule"))->HasAnyPackageFlags(PKG_CompiledIn));

	// With nothing new registered, the second call must build nothing: the counter stays at 1 and
	// the lookup returns the same struct.
	ProcessNewlyLoadedUObjects();
	EXPECT_EQ(GNumLatePackageConstructions, 1);
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/LateModule.LateRecord")), Struct);
}
