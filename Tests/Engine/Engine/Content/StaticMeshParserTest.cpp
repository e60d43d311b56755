/*
 * Parses the text form of a mesh and checks the description it yields, or the exact error for
 * malformed text. A mesh is a header line followed by slots, vertices and triangles, and order
 * matters: a triangle belongs to the slot declared last before it and refers to vertices already
 * declared. Parse needs no file on disk, since the text is passed in and the path serves the error
 * messages. One test reads a complete mesh, and a table of broken inputs covers the failures.
 */
#include "Content/StaticMeshParser.h"
#include "ContentTestHelpers.h"

#include <gtest/gtest.h>

using ContentTest::Text;
using ContentTest::Utf8;

namespace
{
	// Nothing is read from this path; it is the prefix that every expected message begins with.
	const TCHAR* const MeshFile = TEXT("Content/Meshes/Wedge.mesh");

	struct FMeshErrorCase
	{
		// Becomes the last part of the test's name, so it must be unique in the table and hold
		// only letters, digits or underscores.
		const char* Name;
		const char* Input;
		const char* Message;
	};

	class ContentStaticMeshParserErrors : public testing::TestWithParam<FMeshErrorCase>
	{
	};

	// Two slots, a square of two triangles in the first and one triangle in the second.
	const char* const TwoSlots = "# A square and a flap\n"
	                             "StaticMesh\n"
	                             "Slot Top /Game/Materials/Grey.Grey\n"
	                             "Vertex -1 -1 0 Normal 0 0 2\n"
	                             "Vertex 1 -1 0 Normal 0 0 1\n"
	                             "Vertex 1 1 0 Normal 0 0 1\n"
	                             "Vertex -1 1 0 Normal 0 0 1\n"
	                             "Triangle 0 1 2\n"
	                             "Triangle 0 2 3\n"
	                             "Slot Flap None\n"
	                             "Vertex 0 0 5 Normal 1 0 0\n"
	                             "Triangle 4 0 1\n";
}

TEST(ContentStaticMeshParser, ReadsSlotsVerticesAndTrianglesInOrder)
{
	FStaticMeshDescription Mesh;
	FContentError Error;
	// The error is streamed into the assertion, so an unexpected refusal shows its reason;
	// stopping here also keeps the checks below off an incomplete mesh.
	ASSERT_TRUE(FStaticMeshParser::Parse(Text(TwoSlots), MeshFile, Mesh, Error)) << Utf8(Error.ToString());

	ASSERT_EQ(Mesh.Slots.Num(), 2);
	EXPECT_EQ(Utf8(Mesh.Slots[0].Name), "Top");
	EXPECT_EQ(Utf8(Mesh.Slots[0].MaterialPath), "/Game/Materials/Grey.Grey");
	EXPECT_EQ(Mesh.Slots[0].Line, 3);
	// None is kept as plain text in the description; the parser does not turn it into an empty
	// path.
	EXPECT_EQ(Utf8(Mesh.Slots[1].MaterialPath), "None");
	// Vertices form one list for the whole mesh: four from the first slot and one from the second,
	// whose index is therefore 4.
	EXPECT_EQ(Mesh.Geometry.Positions.Num(), 5);
	EXPECT_EQ(Mesh.Geometry.Positions[4], FVector(0.0, 0.0, 5.0));
	// Normals are kept at unit length.
	EXPECT_EQ(Mesh.Geometry.Normals[0], FVector(0.0, 0.0, 1.0));
	// Three indices per triangle, in file order. The flap's 4, 0, 1 reuses corners declared under
	// the first slot, so numbering does not restart with a slot.
	EXPECT_EQ(Mesh.Geometry.Indices, (TArray<int32>{0, 1, 2, 0, 2, 3, 4, 0, 1}));
	// One entry per triangle and not per index: the two triangles of the square use slot 0 and the
	// flap uses slot 1.
	EXPECT_EQ(Mesh.Geometry.TriangleMaterialIndices, (TArray<int32>{0, 0, 1}));
}

TEST_P(ContentStaticMeshParserErrors, NamesTheFileTheLineAndTheProblem)
{
	FStaticMeshDescription Mesh;
	FContentError Error;
	// Only the first problem is reported, so an input with several faults also fixes the order of
	// the checks.
	EXPECT_FALSE(FStaticMeshParser::Parse(Text(GetParam().Input), MeshFile, Mesh, Error));
	EXPECT_EQ(Utf8(Error.ToString()), GetParam().Message);
}

// Faults of the whole file, Empty and NoTriangles, name no line; the others name the line that
// broke a rule. Text holding only a comment counts as empty. Slot names ignore case, so 'a'
// clashes with 'A'. TriangleBeforeSlot also repeats a vertex, yet the missing slot is what gets
// reported. Vertex numbers are checked against those declared so far: with two vertices the range
// is 0 to 1 and 2 is refused. An infinite coordinate is refused with the same words as one that is
// no number at all.
INSTANTIATE_TEST_SUITE_P(
    ContentMeshes, ContentStaticMeshParserErrors,
    testing::Values(
        FMeshErrorCase{"Empty", "# nothing\n", "Content/Meshes/Wedge.mesh: the file is empty; a mesh starts with 'StaticMesh'"},
        FMeshErrorCase{"NoHeader", "Slot A None\n", "Content/Meshes/Wedge.mesh:1: a mesh starts with the line 'StaticMesh'"},
        FMeshErrorCase{"HeaderTwice", "StaticMesh\nStaticMesh\n", "Content/Meshes/Wedge.mesh:2: StaticMesh: 'StaticMesh' is given twice"},
        FMeshErrorCase{"UnknownKeyword", "StaticMesh\nFace 0 1 2\n",
                       "Content/Meshes/Wedge.mesh:2: Face: unknown keyword 'Face'; a mesh holds 'Slot', 'Vertex' and 'Triangle' lines"},
        FMeshErrorCase{"SlotWithoutMaterial", "StaticMesh\nSlot A\n",
                       "Content/Meshes/Wedge.mesh:2: Slot: write it as 'Slot <Name> <MaterialPath>' (the path may be None)"},
        FMeshErrorCase{"SlotTwice", "StaticMesh\nSlot A None\nSlot a None\n",
                       "Content/Meshes/Wedge.mesh:3: Slot: slot 'a' is already declared on line 2"},
        FMeshErrorCase{"VertexWithoutNormal", "StaticMesh\nVertex 0 0 0\n",
                       "Content/Meshes/Wedge.mesh:2: Vertex: write it as 'Vertex <X> <Y> <Z> Normal <X> <Y> <Z>'"},
        FMeshErrorCase{"VertexNotANumber", "StaticMesh\nVertex 0 zero 0 Normal 0 0 1\n",
                       "Content/Meshes/Wedge.mesh:2: Vertex: 'zero' is not a number"},
        FMeshErrorCase{"VertexNotFinite", "StaticMesh\nVertex 0 0 0 Normal 0 0 inf\n",
                       "Content/Meshes/Wedge.mesh:2: Vertex: 'inf' is not a number"},
        FMeshErrorCase{"ZeroNormal", "StaticMesh\nVertex 0 0 0 Normal 0 0 0\n",
                       "Content/Meshes/Wedge.mesh:2: Vertex: the normal has no direction; give the way the surface faces"},
        FMeshErrorCase{"TriangleBeforeSlot", "StaticMesh\nVertex 0 0 0 Normal 0 0 1\nTriangle 0 0 0\n",
                       "Content/Meshes/Wedge.mesh:3: Triangle: a triangle belongs to the slot declared before it; declare a 'Slot' first"},
        FMeshErrorCase{"VertexNotYetDeclared",
                       "StaticMesh\nSlot A None\nVertex 0 0 0 Normal 0 0 1\nVertex 1 0 0 Normal 0 0 1\nTriangle 0 1 2\n",
                       "Content/Meshes/Wedge.mesh:5: Triangle: vertex '2' is not declared: the vertices so far are 0 to 1"},
        FMeshErrorCase{"NegativeVertex", "StaticMesh\nSlot A None\nTriangle -1 0 1\n",
                       "Content/Meshes/Wedge.mesh:3: Triangle: vertex '-1' is not declared: no vertex is declared yet"},
        FMeshErrorCase{"RepeatedVertex", "StaticMesh\nSlot A None\nVertex 0 0 0 Normal 0 0 1\nVertex 1 0 0 Normal 0 0 1\nTriangle 0 1 1\n",
                       "Content/Meshes/Wedge.mesh:5: Triangle: a triangle needs three different vertices"},
        FMeshErrorCase{"TwoCorners", "StaticMesh\nSlot A None\nTriangle 0 1\n",
                       "Content/Meshes/Wedge.mesh:3: Triangle: write it as 'Triangle <A> <B> <C>' with the numbers of three vertices"},
        FMeshErrorCase{"NoTriangles", "StaticMesh\nSlot A None\nVertex 0 0 0 Normal 0 0 1\n",
                       "Content/Meshes/Wedge.mesh: the mesh has no triangles; add 'Triangle <A> <B> <C>' lines"}),
    [](const testing::TestParamInfo<FMeshErrorCase>& Info) { return std::string(Info.param.Name); });
