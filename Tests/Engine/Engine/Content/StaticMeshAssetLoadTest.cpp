/*
 * Loads meshes from files through LoadObject and checks the resulting UStaticMesh, its slot
 * materials and the errors of meshes that cannot load. Tests write the assets first and then load
 * by object path, which pulls in the materials that the slots name. Failing cases share a set of
 * helper assets and differ in one more file, whose problem the message has to pin down.
 */
#include "ContentAssetFixture.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// The scalar parameter is a structure inside a list, so loading it also covers nested values
	// and an enum given by name.
	const char* const PaintAsset = "Asset /Script/Engine.Material\n"
	                               "Set BaseColor=(R=0.25,G=0.5,B=1.0,A=1.0)\n"
	                               "Set EmissiveColor=(R=0.0,G=0.0,B=0.0,A=1.0)\n"
	                               "Set ScalarParameters=((ParameterName=Glow,DefaultValue=2.0,Target=EmissiveColor))\n";

	// The slot refers to Paint/Blue.asset, so that file must be written before the wedge is
	// loaded. The extents differ on each axis, which would reveal swapped coordinates in the
	// bounding box.
	const char* const WedgeMesh = "StaticMesh\n"
	                              "Slot Body /AssetTest/Paint/Blue.Blue\n"
	                              "Vertex 0 0 0 Normal 0 0 1\n"
	                              "Vertex 100 0 0 Normal 0 0 1\n"
	                              "Vertex 0 50 20 Normal 0 0 1\n"
	                              "Triangle 0 1 2\n";

	struct FMeshLoadErrorCase
	{
		const char* Name;
		// Written relative to the mounted folder, while ObjectPath uses the mounted name:
		// Shapes/A.mesh is loaded as /AssetTest/Shapes/A.A.
		const char* File;
		const char* Content;
		const TCHAR* ObjectPath;
		const char* Message;
	};

	class ContentStaticMeshLoadErrors : public ContentAssetLoader, public testing::WithParamInterface<FMeshLoadErrorCase>
	{
	};
}

TEST_F(ContentAssetLoader, MeshLoadsWithItsGeometryAndSlotMaterials)
{
	Write("Paint/Blue.asset", PaintAsset);
	Write("Shapes/Wedge.mesh", WedgeMesh);

	UStaticMesh* Wedge = LoadObject<UStaticMesh>(nullptr, TEXT("/AssetTest/Shapes/Wedge.Wedge"));
	ASSERT_NE(Wedge, nullptr);
	EXPECT_EQ(Wedge->GetNumTriangles(), 1);
	// The box runs from the smallest to the largest coordinate on each axis: X reaches 100 through
	// the second vertex, Y 50 and Z 20 through the third.
	EXPECT_EQ(Wedge->GetBoundingBox(), FBox(FVector(0.0, 0.0, 0.0), FVector(100.0, 50.0, 20.0)));
	EXPECT_EQ(Wedge->GetMaterialIndex(TEXT("Body")), 0);

	// Nothing loads the material explicitly; it is present because loading the mesh resolved the
	// path in its slot.
	const UMaterial* Blue = Cast<UMaterial>(Wedge->GetMaterial(0));
	ASSERT_NE(Blue, nullptr);
	EXPECT_EQ(Blue->GetPathName(), TEXT("/AssetTest/Paint/Blue.Blue"));
	EXPECT_EQ(Blue->BaseColor, FLinearColor(0.25f, 0.5f, 1.f, 1.f));
	ASSERT_EQ(Blue->ScalarParameters.Num(), 1);
	EXPECT_EQ(Blue->ScalarParameters[0].Target, EMaterialScalarTarget::EmissiveColor);
	// A second load returns the same object and does not build another mesh.
	EXPECT_EQ(LoadObject<UStaticMesh>(nullptr, TEXT("/AssetTest/Shapes/Wedge.Wedge")), Wedge);
}

TEST_P(ContentStaticMeshLoadErrors, NameTheFileAndTheLine)
{
	Write("Paint/Blue.asset", PaintAsset);
	// A valid asset of a class that is not a material, for the case whose slot points at the wrong
	// kind of object.
	Write("Items/Stone.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\n");
	// Harmless to the other cases; it matters when a case writes Paint/Twin.mesh, since both files
	// then claim the path /AssetTest/Paint/Twin.Twin.
	Write("Paint/Twin.asset", PaintAsset);
	Write(GetParam().File, GetParam().Content);
	EXPECT_EQ(LoadError(GetParam().ObjectPath), GetParam().Message);
	// A failed load must leave no object under the path, or a later lookup could find a mesh that
	// never finished loading.
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, GetParam().ObjectPath), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ContentMeshes, ContentStaticMeshLoadErrors,
    testing::Values(FMeshLoadErrorCase{"ParseError", "Shapes/A.mesh", "StaticMesh\nSlot Body None\nTriangle 0 1 2\n",
                                       TEXT("/AssetTest/Shapes/A.A"),
                                       "<dir>Shapes/A.mesh:3: Triangle: vertex '0' is not declared: no vertex is declared yet"},
                    FMeshLoadErrorCase{"MissingMaterial", "Shapes/B.mesh",
                                       "StaticMesh\nSlot Body /AssetTest/Paint/Gone.Gone\nVertex 0 0 0 Normal 0 0 1\n"
                                       "Vertex 1 0 0 Normal 0 0 1\nVertex 0 1 0 Normal 0 0 1\nTriangle 0 1 2\n",
                                       TEXT("/AssetTest/Shapes/B.B"),
                                       "<dir>Shapes/B.mesh:2: Slot 'Body': the material does not load: /AssetTest/Paint/Gone.Gone: "
                                       "'/AssetTest/Paint/Gone.Gone': there is no <dir>Paint/Gone.asset, <dir>Paint/Gone.level or "
                                       "<dir>Paint/Gone.mesh"},
                    FMeshLoadErrorCase{"MaterialIsNoMaterial", "Shapes/C.mesh",
                                       "StaticMesh\nSlot Body /AssetTest/Items/Stone.Stone\nVertex 0 0 0 Normal 0 0 1\n"
                                       "Vertex 1 0 0 Normal 0 0 1\nVertex 0 1 0 Normal 0 0 1\nTriangle 0 1 2\n",
                                       TEXT("/AssetTest/Shapes/C.C"),
                                       "<dir>Shapes/C.mesh:2: Slot 'Body': /AssetTest/Items/Stone.Stone is a ContentTestDataAsset, not a "
                                       "material"},
                    FMeshLoadErrorCase{"MeshAndAssetOfOneName", "Paint/Twin.mesh", WedgeMesh, TEXT("/AssetTest/Paint/Twin.Twin"),
                                       "/AssetTest/Paint/Twin.Twin: '/AssetTest/Paint/Twin.Twin' names two files, <dir>Paint/Twin.asset "
                                       "and <dir>Paint/Twin.mesh; keep one"}),
    [](const testing::TestParamInfo<FMeshLoadErrorCase>& Info) { return std::string(Info.param.Name); });
