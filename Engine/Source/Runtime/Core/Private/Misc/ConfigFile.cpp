/*
 * Layers ini files into one effective view: the base layers in the order given, then the user
 * layer on top. Lookups read that merged result, while edits are stored as lines in the user layer
 * and the result is rebuilt from all layers. The names of edited sections are kept, so that a
 * write can re-read the user file and replace just those. Load comes first, since it sets the file
 * names and layers that the rest works from. A rebuild discards the merged sections, so a pointer
 * from FindSection must not be kept across an edit.
 */
#include "Misc/ConfigFile.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"

namespace
{
	// A file that cannot be read gives an empty layer, so it contributes nothing to the view. The
	// name goes along to Parse for its warnings.
	FConfigLayer LoadLayer(const FString& Filename)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *Filename, FFileHelper::EHashOptions::None, FILEREAD_Silent))
		{
			return FConfigLayer();
		}
		return FConfigLayer::Parse(Text, Filename);
	}

	void AddSectionNames(const FConfigLayer& Layer, TArray<FString>& Names)
	{
		for (const FConfigLayerSection& Section : Layer.GetSections())
		{
			// A name already listed keeps its first place, so sections of earlier layers come
			// before those found only in later ones.
			if (!Names.ContainsByPredicate([&Section](const FString& Name) { return Name == Section.Name; }))
			{
				Names.Add(Section.Name);
			}
		}
	}

	// Order and letter case both count: {a, b} differs from {b, a} and from {A, b}.
	bool SameValues(const TArray<FString>& A, const TArray<FString>& B)
	{
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			if (!A[Index].Equals(B[Index], ESearchCase::CaseSensitive))
			{
				return false;
			}
		}
		return true;
	}
}

void FConfigFile::Load(const FString& InName, const TArray<FString>& InBaseFilenames, const FString& InUserFilename)
{
	Name = InName;
	BaseFilenames = InBaseFilenames;
	UserFilename = InUserFilename;
	BaseLayers.Reset();
	for (const FString& BaseFilename : BaseFilenames)
	{
		BaseLayers.Add(LoadLayer(BaseFilename));
	}
	UserLayer = LoadLayer(UserFilename);
	ChangedSections.Reset();
	bDirty = false;
	Rebuild();
}

const FString& FConfigFile::GetName() const
{
	return Name;
}

const FString& FConfigFile::GetUserFilename() const
{
	return UserFilename;
}

const TArray<FString>& FConfigFile::GetBaseFilenames() const
{
	return BaseFilenames;
}

const FConfigSection* FConfigFile::FindSection(const FString& SectionName) const
{
	for (const FNamedSection& Named : Effective)
	{
		if (Named.Name == SectionName)
		{
			return &Named.Section;
		}
	}
	return nullptr;
}

TArray<FString> FConfigFile::GetSectionNames() const
{
	TArray<FString> Names;
	for (const FNamedSection& Named : Effective)
	{
		Names.Add(Named.Name);
	}
	return Names;
}

// False means that nothing was stored, either because the name or key cannot be written or because
// the key already has exactly this one value.
bool FConfigFile::SetString(const FString& SectionName, const FName& Key, const FString& Value)
{
	if (!FConfigLayer::CanHold(SectionName, Key))
	{
		return false;
	}
	const FConfigSection* Section = FindSection(SectionName);
	if (Section && SameValues(Section->MultiFind(Key), {Value}))
	{
		return false;
	}
	// Older user lines for the key go first, so the single Set line decides. Applied after the
	// base layers, it also folds several inherited values into one.
	UserLayer.RemoveKeyLines(SectionName, Key);
	UserLayer.AddLine(SectionName, FConfigLine{EConfigLineOp::Set, Key, Value});
	Touch(SectionName);
	return true;
}

bool FConfigFile::SetArray(const FString& SectionName, const FName& Key, const TArray<FString>& Values)
{
	if (!FConfigLayer::CanHold(SectionName, Key))
	{
		return false;
	}
	const FConfigSection* Section = FindSection(SectionName);
	const TArray<FString> Current = Section ? Section->MultiFind(Key) : TArray<FString>();
	if (Section && SameValues(Current, Values))
	{
		return false;
	}
	UserLayer.RemoveKeyLines(SectionName, Key);
	// The clear drops inherited values before the new ones are added. For {a, b, a} the lines are
	// a clear, +a, +b and .a: the last needs Add because AddUnique would skip the repeat. An empty
	// list leaves just the clear.
	UserLayer.AddLine(SectionName, FConfigLine{EConfigLineOp::Clear, Key, FString()});
	TArray<FString> Written;
	for (const FString& Value : Values)
	{
		const bool bRepeated =
		    Written.ContainsByPredicate([&Value](const FString& Other) { return Other.Equals(Value, ESearchCase::CaseSensitive); });
		UserLayer.AddLine(SectionName, FConfigLine{bRepeated ? EConfigLineOp::Add : EConfigLineOp::AddUnique, Key, Value});
		Written.Add(Value);
	}
	Touch(SectionName);
	return true;
}

bool FConfigFile::RemoveKey(const FString& SectionName, const FName& Key)
{
	const FConfigSection* Section = FindSection(SectionName);
	if (!Section || !Section->Contains(Key))
	{
		return false;
	}
	// Dropping the user's own lines and rebuilding shows whether a base layer still supplies the
	// key. Only then is a Clear line needed to hide it.
	UserLayer.RemoveKeyLines(SectionName, Key);
	Rebuild();
	Section = FindSection(SectionName);
	if (Section && Section->Contains(Key))
	{
		UserLayer.AddLine(SectionName, FConfigLine{EConfigLineOp::Clear, Key, FString()});
	}
	Touch(SectionName);
	return true;
}

bool FConfigFile::EmptySection(const FString& SectionName)
{
	const FConfigSection* Section = FindSection(SectionName);
	if (!Section || Section->IsEmpty())
	{
		return false;
	}
	// The keys are copied out first because RemoveKey rebuilds Effective, which leaves Section and
	// its entries dangling.
	TArray<FName> Keys;
	for (const FConfigSectionEntry& Entry : Section->GetEntries())
	{
		Keys.AddUnique(Entry.Key);
	}
	for (const FName& Key : Keys)
	{
		RemoveKey(SectionName, Key);
	}
	return true;
}

void FConfigFile::MarkChanged(const FString& SectionName)
{
	Touch(SectionName);
}

bool FConfigFile::IsDirty() const
{
	return bDirty;
}

bool FConfigFile::Write()
{
	if (!bDirty)
	{
		return true;
	}
	// Another program (or run) may have saved the file since it was read: its sections stay as they
	// are on disk, and only the sections changed here replace theirs.
	FConfigLayer Merged = LoadLayer(UserFilename);
	for (const FString& SectionName : ChangedSections)
	{
		const FConfigLayerSection* Ours = UserLayer.FindSection(SectionName);
		// With no lines of ours for a changed section, the section from disk is emptied.
		Merged.ReplaceSection(SectionName, Ours ? Ours->Lines : TArray<FConfigLine>());
	}
	if (Merged.IsEmpty() && !IFileManager::Get().FileExists(*UserFilename))
	{
		MarkWritten(MoveTemp(Merged));
		return true;
	}
	if (!FFileHelper::SaveStringToFile(Merged.ToText(), *UserFilename))
	{
		// The dirty flag and the changed names stay as they were, so a later call tries again.
		return false;
	}
	MarkWritten(MoveTemp(Merged));
	return true;
}

void FConfigFile::MarkWritten(FConfigLayer&& Written)
{
	// Adopting the merged layer also brings in sections that were changed on disk since the last
	// read.
	UserLayer = MoveTemp(Written);
	ChangedSections.Reset();
	bDirty = false;
	Rebuild();
}

void FConfigFile::Rebuild()
{
	TArray<FString> Names;
	for (const FConfigLayer& Layer : BaseLayers)
	{
		AddSectionNames(Layer, Names);
	}
	AddSectionNames(UserLayer, Names);
	Effective.Reset();
	for (const FString& SectionName : Names)
	{
		FNamedSection& Named = Effective.Add_GetRef(FNamedSection{SectionName, FConfigSection()});
		// A later layer acts on what earlier ones built: Paths=a in a base file and +Paths=b in
		// the user file give a, b.
		for (const FConfigLayer& Layer : BaseLayers)
		{
			Layer.ApplyTo(SectionName, Named.Section);
		}
		UserLayer.ApplyTo(SectionName, Named.Section);
	}
}

void FConfigFile::Touch(const FString& SectionName)
{
	// Case is ignored, as in FConfigLayer's section lookup, so one section is not listed under two
	// spellings.
	if (!ChangedSections.ContainsByPredicate([&SectionName](const FString& Name)
	                                         { return Name.Equals(SectionName, ESearchCase::IgnoreCase); }))
	{
		ChangedSections.Add(SectionName);
	}
	bDirty = true;
	Rebuild();
}
