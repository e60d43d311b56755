/*
 * Reads mesh text into a description in one pass from top to bottom. Parse checks the opening
 * line, hands each later statement to the parse state, and adds file and line to the problem text
 * that comes back. The state writes straight into the caller's mesh, and order matters: a triangle
 * can use only vertices declared above it and takes the latest slot. After a failure the mesh
 * holds what was read up to that point.
 */
#include "Content/StaticMeshParser.h"

#include "Content/ContentTokenizer.h"
#include "Content/ContentTransformText.h"

namespace
{
	// The parse of one mesh file, statement by statement.
	class FStaticMeshParseState
	{
	public:
		explicit FStaticMeshParseState(FStaticMeshDescription& InMesh) : Mesh(InMesh) {}

		// Splits the words before looking at the keyword, so a line that cannot be split reports
		// that problem whatever its keyword is. Keywords are matched with their exact case.
		bool Statement(const FContentStatement& Statement, FString& OutProblem)
		{
			TArray<FString> Words;
			if (!FContentTokenizer::SplitWords(Statement.Rest, Words, OutProblem))
			{
				return false;
			}
			if (Statement.Keyword.Equals(TEXT("Slot")))
			{
				return Slot(Statement.Line, Words, OutProblem);
			}
			if (Statement.Keyword.Equals(TEXT("Vertex")))
			{
				return Vertex(Words, OutProblem);
			}
			if (Statement.Keyword.Equals(TEXT("Triangle")))
			{
				return Triangle(Words, OutProblem);
			}
			// Parse consumes the opening 'StaticMesh' itself, so one that arrives here is a
			// repeat.
			if (Statement.Keyword.Equals(TEXT("StaticMesh")))
			{
				OutProblem = TEXT("'StaticMesh' is given twice");
				return false;
			}
			OutProblem =
			    FString::Printf(TEXT("unknown keyword '%s'; a mesh holds 'Slot', 'Vertex' and 'Triangle' lines"), *Statement.Keyword);
			return false;
		}

	private:
		FStaticMeshDescription& Mesh;

		bool Slot(int32 Line, const TArray<FString>& Words, FString& OutProblem)
		{
			if (Words.Num() != 2 || !FContentTokenizer::IsIdentifier(Words[0]))
			{
				OutProblem = TEXT("write it as 'Slot <Name> <MaterialPath>' (the path may be None)");
				return false;
			}
			// Names are compared without case because the builder turns them into FNames, which
			// ignore case: 'Wood' and 'wood' would become the same slot name.
			for (const FStaticMeshSlotDescription& Earlier : Mesh.Slots)
			{
				if (Earlier.Name.Equals(Words[0], ESearchCase::IgnoreCase))
				{
					OutProblem = FString::Printf(TEXT("slot '%s' is already declared on line %d"), *Words[0], Earlier.Line);
					return false;
				}
			}
			Mesh.Slots.Add({Words[0], Words[1], Line});
			return true;
		}

		bool Vertex(const TArray<FString>& Words, FString& OutProblem)
		{
			FVector Position;
			FVector Normal;
			// Seven words: 0 to 2 are the position, 3 is the word 'Normal' and 4 to 6 are the
			// direction. The count is tested first, so Words[3] exists when it is read.
			if (Words.Num() != 7 || !Words[3].Equals(TEXT("Normal")))
			{
				OutProblem = TEXT("write it as 'Vertex <X> <Y> <Z> Normal <X> <Y> <Z>'");
				return false;
			}
			if (!ParseVector(Words, 0, Position, OutProblem) || !ParseVector(Words, 4, Normal, OutProblem))
			{
				return false;
			}
			// Must come before GetSafeNormal, which returns a zero vector for so short an input
			// and would break the unit length rule. A normal of (0,0,2) passes and is stored as
			// (0,0,1).
			if (Normal.SizeSquared() < UE_SMALL_NUMBER)
			{
				OutProblem = TEXT("the normal has no direction; give the way the surface faces");
				return false;
			}
			// Positions and normals are added together, and only after every check, so one vertex
			// number addresses both arrays.
			Mesh.Geometry.Positions.Add(Position);
			Mesh.Geometry.Normals.Add(Normal.GetSafeNormal());
			return true;
		}

		bool Triangle(const TArray<FString>& Words, FString& OutProblem)
		{
			if (Words.Num() != 3)
			{
				OutProblem = TEXT("write it as 'Triangle <A> <B> <C>' with the numbers of three vertices");
				return false;
			}
			if (Mesh.Slots.IsEmpty())
			{
				OutProblem = TEXT("a triangle belongs to the slot declared before it; declare a 'Slot' first");
				return false;
			}
			int32 Corners[3] = {};
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				if (!ParseVertexIndex(Words[Corner], Corners[Corner], OutProblem))
				{
					return false;
				}
			}
			// Compares vertex numbers, not positions: 'Triangle 4 5 4' is refused.
			if (Corners[0] == Corners[1] || Corners[1] == Corners[2] || Corners[0] == Corners[2])
			{
				OutProblem = TEXT("a triangle needs three different vertices");
				return false;
			}
			// Each triangle adds three indices and one material index, which keeps the two arrays
			// in step. The material is the last slot declared so far: after two 'Slot' lines it is
			// 1.
			Mesh.Geometry.Indices.Append({Corners[0], Corners[1], Corners[2]});
			Mesh.Geometry.TriangleMaterialIndices.Add(Mesh.Slots.Num() - 1);
			return true;
		}

		bool ParseVertexIndex(const FString& Word, int32& OutIndex, FString& OutProblem) const
		{
			const int32 NumVertices = Mesh.Geometry.Positions.Num();
			// The range test relies on ParseCount having filled OutIndex, so it comes second. With
			// three vertices declared, 2 is accepted and 3 is refused, even if a fourth vertex
			// follows further down.
			if (!FContentTokenizer::ParseCount(Word, OutIndex) || OutIndex >= NumVertices)
			{
				OutProblem = NumVertices == 0 ? FString::Printf(TEXT("vertex '%s' is not declared: no vertex is declared yet"), *Word)
				                              : FString::Printf(TEXT("vertex '%s' is not declared: the vertices so far are 0 to %d"), *Word,
				                                                NumVertices - 1);
				return false;
			}
			return true;
		}

		// Reads Words[First] to Words[First + 2] without a bounds check; the caller has to test
		// the word count beforehand. OutVector is written only when all three numbers are good.
		static bool ParseVector(const TArray<FString>& Words, int32 First, FVector& OutVector, FString& OutProblem)
		{
			double Values[3] = {};
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				const FString& Word = Words[First + Axis];
				if (!FContentTransformText::ParseNumber(Word, Values[Axis]) || !FMath::IsFinite(Values[Axis]))
				{
					OutProblem = FString::Printf(TEXT("'%s' is not a number"), *Word);
					return false;
				}
			}
			OutVector = FVector(Values[0], Values[1], Values[2]);
			return true;
		}
	};
}

bool FStaticMeshParser::Parse(const FString& Text, const FString& File, FStaticMeshDescription& OutMesh, FContentError& OutError)
{
	// Clears what an earlier parse may have left in the caller's object.
	OutMesh = FStaticMeshDescription();
	OutMesh.File = File;
	const TArray<FContentStatement> Statements = FContentTokenizer::SplitStatements(Text);
	if (Statements.IsEmpty())
	{
		OutError = FContentError::At(File, 0, TEXT("the file is empty; a mesh starts with 'StaticMesh'"));
		return false;
	}
	if (!Statements[0].Keyword.Equals(TEXT("StaticMesh")) || !Statements[0].Rest.IsEmpty())
	{
		OutError = FContentError::At(File, Statements[0].Line, TEXT("a mesh starts with the line 'StaticMesh'"));
		return false;
	}
	FStaticMeshParseState State(OutMesh);
	// Starts at 1 because statement 0 is the opening line checked above.
	for (int32 Index = 1; Index < Statements.Num(); ++Index)
	{
		FString Problem;
		if (!State.Statement(Statements[Index], Problem))
		{
			OutError =
			    FContentError::At(File, Statements[Index].Line, FString::Printf(TEXT("%s: %s"), *Statements[Index].Keyword, *Problem));
			return false;
		}
	}
	if (OutMesh.Geometry.NumTriangles() == 0)
	{
		OutError = FContentError::At(File, 0, TEXT("the mesh has no triangles; add 'Triangle <A> <B> <C>' lines"));
		return false;
	}
	return true;
}
