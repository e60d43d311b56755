#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/ConfigSection.h"
#include "UObject/NameTypes.h"

/** What one line of an ini file does to its key. */
enum class EConfigLineOp : uint8
{
	Set,         // Key=Value    the key's only value becomes Value
	AddUnique,   // +Key=Value   append unless already there
	Add,         // .Key=Value   append even if already there
	RemoveValue, // -Key=Value   remove that value
	Clear        // !Key         remove every value
};

struct FConfigLine
{
	EConfigLineOp Op = EConfigLineOp::Set;
	FName Key;
	FString Value;
};

struct FConfigLayerSection
{
	FString Name;
	TArray<FConfigLine> Lines;
};

/**
 * The lines of one ini file, kept as operations so that a layer can be applied on top of the
 * layers below it. Text form:
 *
 *     ; comment            # comment
 *     [/Script/Module.Class]
 *     Key=Value            Key="  quoted: \"escapes\" \\ \n \r and \0  "
 *     +Array=One           .Array=Duplicate allowed    -Array=One    !Array
 *
 * Section names compare without case. Values are data only: nothing in a layer names another
 * file to read or anything to run.
 */
class CORE_API FConfigLayer
{
public:
	/** Parses ini text. Malformed lines are skipped with a warning naming SourceName and the line. */
	static FConfigLayer Parse(const FString& Text, const FString& SourceName);

	/** The ini text of the layer, one blank line between sections. */
	FString ToText() const;

	/** Applies the lines of the named section, in order, to Section. */
	void ApplyTo(const FString& SectionName, FConfigSection& Section) const;

	const TArray<FConfigLayerSection>& GetSections() const;
	const FConfigLayerSection* FindSection(const FString& SectionName) const;

	/**
	 * Appends a line to the named section, creating the section at the end if needed. A section
	 * name or key that the text form cannot hold is refused with an error: false, nothing added.
	 */
	bool AddLine(const FString& SectionName, const FConfigLine& Line);

	/** True when the text form holds the section name and key as they are; else logs why not. */
	static bool CanHold(const FString& SectionName, const FName& Key);

	/** Makes Lines the named section's lines, in its place or as a new section at the end. */
	void ReplaceSection(const FString& SectionName, const TArray<FConfigLine>& Lines);

	/** Removes the key's lines from the named section; returns how many. */
	int32 RemoveKeyLines(const FString& SectionName, const FName& Key);

	bool IsEmpty() const;

private:
	FConfigLayerSection& FindOrAddSection(const FString& SectionName);

	TArray<FConfigLayerSection> Sections;
};
