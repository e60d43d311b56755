#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/ConfigLayer.h"
#include "Misc/ConfigSection.h"
#include "UObject/NameTypes.h"

/**
 * One configuration branch (Engine, Game, ...) built from layers:
 *
 * - base layers, read-only, applied in order (for a project branch: Config/Default<Branch>.ini);
 * - one user layer on top (Saved/Config/<Platform>/<Branch>.ini), the only file ever written.
 *
 * Reads see the effective values: the base layers' lines applied in order, then the user
 * layer's. A change becomes lines of the user layer that turn the effective value into the new
 * one; Write then saves the whole user layer (its other sections and keys as they were), so the
 * base files are never touched. A change that leaves the effective value as it was changes nothing.
 */
class CORE_API FConfigFile
{
public:
	/** Reads the layer files; a missing file counts as an empty layer. */
	void Load(const FString& InName, const TArray<FString>& InBaseFilenames, const FString& InUserFilename);

	/** The branch's short name, e.g. "Engine". */
	const FString& GetName() const;
	const FString& GetUserFilename() const;
	const TArray<FString>& GetBaseFilenames() const;

	/** The effective section, or null when no layer has it. */
	const FConfigSection* FindSection(const FString& SectionName) const;
	TArray<FString> GetSectionNames() const;

	/** Makes Value the key's only value. True when that changed anything. */
	bool SetString(const FString& SectionName, const FName& Key, const FString& Value);

	/** Makes Values (in order, duplicates kept) the key's values. True when that changed anything. */
	bool SetArray(const FString& SectionName, const FName& Key, const TArray<FString>& Values);

	/** Removes the key, hiding base values behind a clearing line. True when it had values. */
	bool RemoveKey(const FString& SectionName, const FName& Key);

	/** Removes every key of the section. True when it had any. */
	bool EmptySection(const FString& SectionName);

	/** Makes the next Write save the section as this program has it, changed or not. */
	void MarkChanged(const FString& SectionName);

	/** True when the user layer holds changes not yet written. */
	bool IsDirty() const;

	/**
	 * Saves the user layer to its file (atomically and durably) when dirty. The sections changed
	 * since the load or the last write replace theirs in the file as it is on disk now; every other
	 * section is kept as the file has it, so a save never drops what another program wrote there.
	 * An untouched branch without a user file writes nothing. False when the file could not be written.
	 */
	bool Write();

private:
	struct FNamedSection
	{
		FString Name;
		FConfigSection Section;
	};

	void Rebuild();
	void Touch(const FString& SectionName);
	void MarkWritten(FConfigLayer&& Written);

	FString Name;
	TArray<FString> BaseFilenames;
	FString UserFilename;
	TArray<FConfigLayer> BaseLayers;
	FConfigLayer UserLayer;
	// The sections of the user layer that this program changed since it last read or wrote the file.
	TArray<FString> ChangedSections;
	TArray<FNamedSection> Effective;
	bool bDirty = false;
};
