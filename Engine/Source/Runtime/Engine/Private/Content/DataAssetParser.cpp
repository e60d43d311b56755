/*
 * Reads a data asset's statements in order: the first must name the class, and each later one must
 * set a property. The two line readers report only what is wrong; Parse adds the file and line and
 * stops at the first problem. OutAsset is reset at the start, so after a failure it holds just
 * what was read before the bad line.
 */
#include "Content/DataAssetParser.h"

#include "Content/ContentTokenizer.h"

namespace
{
	bool ParseClassLine(const FContentStatement& Statement, FDataAssetDescription& OutAsset, FString& OutProblem)
	{
		if (!Statement.Keyword.Equals(TEXT("Asset")))
		{
			OutProblem = TEXT("a data asset starts with 'Asset <ClassPath>'");
			return false;
		}
		// Checks the shape only; no class is looked up here. "Engine.DataAsset" fails for want of
		// the leading slash.
		if (Statement.Rest.IsEmpty() || Statement.Rest.Contains(TEXT(" ")) || !Statement.Rest.StartsWith(TEXT("/")) ||
		    !Statement.Rest.Contains(TEXT(".")))
		{
			OutProblem =
			    FString::Printf(TEXT("Asset: '%s' is not a class path such as /Script/Kelvoda.KELTechUpgradeDataAsset"), *Statement.Rest);
			return false;
		}
		OutAsset.ClassPath = Statement.Rest;
		OutAsset.ClassLine = Statement.Line;
		return true;
	}

	bool ParseSetLine(const FContentStatement& Statement, FDataAssetDescription& OutAsset, FString& OutProblem)
	{
		if (Statement.Keyword.Equals(TEXT("Asset")))
		{
			OutProblem = FString::Printf(TEXT("'Asset' is given twice (first on line %d)"), OutAsset.ClassLine);
			return false;
		}
		if (!Statement.Keyword.Equals(TEXT("Set")))
		{
			OutProblem =
			    FString::Printf(TEXT("unknown keyword '%s'; a data asset holds only 'Set <Property>=<Value>' lines"), *Statement.Keyword);
			return false;
		}
		FPropertyAssignment Assignment;
		Assignment.Line = Statement.Line;
		if (!FContentTokenizer::SplitAssignment(Statement.Rest, Assignment.Name, Assignment.Value) ||
		    !FContentTokenizer::IsIdentifier(Assignment.Name))
		{
			OutProblem = TEXT("write it as 'Set <Property>=<Value>'");
			return false;
		}
		// Tested after the name, so that the message can quote a valid property name.
		if (Assignment.Value.IsEmpty())
		{
			OutProblem = FString::Printf(TEXT("property '%s' has no value"), *Assignment.Name);
			return false;
		}
		for (const FPropertyAssignment& Earlier : OutAsset.Properties)
		{
			// FString's == ignores case, so "Cost" and "cost" count as the same property, as they
			// do for FName lookups.
			if (Earlier.Name == Assignment.Name)
			{
				OutProblem = FString::Printf(TEXT("property '%s' is already set on line %d"), *Assignment.Name, Earlier.Line);
				return false;
			}
		}
		OutAsset.Properties.Add(Assignment);
		return true;
	}
}

bool FDataAssetParser::Parse(const FString& Text, const FString& File, FDataAssetDescription& OutAsset, FContentError& OutError)
{
	OutAsset = FDataAssetDescription();
	OutAsset.File = File;
	const TArray<FContentStatement> Statements = FContentTokenizer::SplitStatements(Text);
	if (Statements.IsEmpty())
	{
		OutError = FContentError::At(File, 0, TEXT("the file is empty; a data asset starts with 'Asset <ClassPath>'"));
		return false;
	}
	FString Problem;
	for (int32 Index = 0; Index < Statements.Num(); ++Index)
	{
		const bool bRead =
		    Index == 0 ? ParseClassLine(Statements[Index], OutAsset, Problem) : ParseSetLine(Statements[Index], OutAsset, Problem);
		if (!bRead)
		{
			OutError = FContentError::At(File, Statements[Index].Line, Problem);
			return false;
		}
	}
	return true;
}
