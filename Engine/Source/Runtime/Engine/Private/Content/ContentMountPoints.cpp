/*
 * Maps asset paths such as /Game/Folder/Asset to files on disk. Registered roots are kept in
 * Mounts under names without outer slashes, and Game falls back to the project's content folder
 * when nothing is registered for it. Resolve checks the form of the path, finds the mount for its
 * first segment and then probes for three file extensions. ResolveFolder works the same way for a
 * folder but does not look at the disk. Segments are limited to letters, digits, '_' and '-', so
 * no ".." from a path reaches a file name.
 */
#include "Content/ContentMountPoints.h"

#include "Content/ContentTokenizer.h"
#include "Misc/Paths.h"

namespace
{
	// Strips every slash at both ends, so "/Game/" and "Game" name the same mount. Inner slashes
	// stay: "/Game/Maps/" gives "Game/Maps", which ResolveFolder then splits.
	FString RootNameOf(const FString& RootPath)
	{
		FString Name = RootPath;
		while (Name.StartsWith(TEXT("/")))
		{
			Name = Name.Mid(1);
		}
		while (Name.EndsWith(TEXT("/")))
		{
			Name = Name.Mid(0, Name.Len() - 1);
		}
		return Name;
	}

	// Folder and asset names: letters, digits, '_' and '-', never "." or "..".
	bool IsSafeSegment(const FString& Segment)
	{
		// An empty segment comes from a doubled or trailing slash, as in "/Game//A".
		if (Segment.IsEmpty())
		{
			return false;
		}
		for (int32 Index = 0; Index < Segment.Len(); ++Index)
		{
			const TCHAR Character = Segment[Index];
			const bool bLetter = (Character >= TEXT('a') && Character <= TEXT('z')) || (Character >= TEXT('A') && Character <= TEXT('Z'));
			const bool bDigit = Character >= TEXT('0') && Character <= TEXT('9');
			if (!bLetter && !bDigit && Character != TEXT('_') && Character != TEXT('-'))
			{
				return false;
			}
		}
		return true;
	}

	// Splits "/Root/A/B.B" into the package's segments and the object name.
	bool SplitObjectPath(const FString& ObjectPath, TArray<FString>& OutSegments, FString& OutObjectName, FString& OutProblem)
	{
		const FString Form = TEXT("an asset path looks like /Game/Folder/Asset.Asset");
		if (!ObjectPath.StartsWith(TEXT("/")) || ObjectPath.StartsWith(TEXT("//")))
		{
			OutProblem = FString::Printf(TEXT("'%s' is not an asset path: %s"), *ObjectPath, *Form);
			return false;
		}
		FString PackagePath = ObjectPath;
		OutObjectName.Reset();
		// The first dot decides: "/Game/A/B.B.C" gives the object name "B.C", which then fails the
		// comparison with "B".
		const int32 Dot = ObjectPath.Find(TEXT("."));
		if (Dot != INDEX_NONE)
		{
			PackagePath = ObjectPath.Mid(0, Dot);
			OutObjectName = ObjectPath.Mid(Dot + 1);
		}
		FString Unused;
		// Mid(1) drops the leading slash, which would otherwise give an empty first segment. The
		// quote and parenthesis problem can be ignored, because IsSafeSegment refuses those
		// characters anyway.
		FContentTokenizer::SplitOutside(PackagePath.Mid(1), TEXT('/'), OutSegments, Unused);
		// A root and an asset name are the minimum: "/Game/A" has 2 segments and passes, "/Game"
		// has 1 and fails.
		bool bSafe = OutSegments.Num() >= 2;
		for (const FString& Segment : OutSegments)
		{
			bSafe = bSafe && IsSafeSegment(Segment);
		}
		if (!bSafe)
		{
			OutProblem = FString::Printf(
			    TEXT("'%s' is not an asset path (folders and names are letters, digits, '_' and '-'; no '..'): %s"), *ObjectPath, *Form);
			return false;
		}
		// Without a dot the object takes the asset's name. "/Game/A/B." does have a dot, so its
		// empty object name is refused.
		if (Dot == INDEX_NONE)
		{
			OutObjectName = OutSegments.Last();
		}
		else if (OutObjectName != OutSegments.Last())
		{
			OutProblem = FString::Printf(TEXT("'%s': the object name '%s' must repeat the asset name '%s'"), *ObjectPath, *OutObjectName,
			                             *OutSegments.Last());
			return false;
		}
		return true;
	}
}

FContentMountPoints& FContentMountPoints::Get()
{
	// Created on the first call, so code that runs during static initialisation can already use
	// it.
	static FContentMountPoints Instance;
	return Instance;
}

void FContentMountPoints::RegisterMountPoint(const FString& RootPath, const FString& ContentDir)
{
	const FString RootName = RootNameOf(RootPath);
	// Removes an earlier mount of the same name, so registering again replaces the folder and
	// FindMount's first match is the current one.
	UnRegisterMountPoint(RootName);
	Mounts.AddDefaulted();
	FMount& Mount = Mounts.Last();
	Mount.RootName = RootName;
	Mount.ContentDir = ContentDir;
	// Resolve and ResolveFolder append names directly to ContentDir, so it has to end in a slash.
	if (!Mount.ContentDir.EndsWith(TEXT("/")))
	{
		Mount.ContentDir += TEXT("/");
	}
}

void FContentMountPoints::UnRegisterMountPoint(const FString& RootPath)
{
	const FString RootName = RootNameOf(RootPath);
	Mounts.RemoveAll([&RootName](const FMount& Mount) { return Mount.RootName == RootName; });
}

// "Game" counts as mounted even when it was not registered, because FindMount falls back for it.
bool FContentMountPoints::IsMounted(const FString& RootPath) const
{
	FMount Mount;
	return FindMount(RootNameOf(RootPath), Mount);
}

bool FContentMountPoints::FindMount(const FString& RootName, FMount& OutMount) const
{
	for (const FMount& Mount : Mounts)
	{
		if (Mount.RootName == RootName)
		{
			OutMount = Mount;
			return true;
		}
	}
	// Registered mounts were tried first, so registering Game overrides this fallback. OutMount is
	// filled for other names too, but the result is then false and callers must not use it.
	OutMount.RootName = RootName;
	OutMount.ContentDir = FPaths::ProjectContentDir();
	return RootName.Equals(TEXT("Game"));
}

bool FContentMountPoints::Resolve(const FString& ObjectPath, FContentAssetFile& OutFile, FString& OutProblem) const
{
	TArray<FString> Segments;
	FString ObjectName;
	if (!SplitObjectPath(ObjectPath, Segments, ObjectName, OutProblem))
	{
		return false;
	}
	FMount Found;
	if (!FindMount(Segments[0], Found))
	{
		OutProblem =
		    FString::Printf(TEXT("'%s': no content is mounted at /%s/ (use /Game/ or a plug-in's name)"), *ObjectPath, *Segments[0]);
		return false;
	}
	const FMount* Mount = &Found;
	FString Relative;
	// Joins the segments after the root: Game, Maps, Town gives "Maps/Town".
	for (int32 Index = 1; Index < Segments.Num(); ++Index)
	{
		Relative += (Index > 1 ? TEXT("/") : TEXT("")) + Segments[Index];
	}
	struct FKindFile
	{
		EContentAssetKind Kind;
		FString FilePath;
	};
	const FString Base = Mount->ContentDir + Relative;
	const FKindFile Candidates[] = {{EContentAssetKind::DataAsset, Base + TEXT(".asset")},
	                                {EContentAssetKind::Level, Base + TEXT(".level")},
	                                {EContentAssetKind::StaticMesh, Base + TEXT(".mesh")}};
	// Holds pointers into Candidates, so it must not outlive that array.
	TArray<const FKindFile*> Existing;
	for (const FKindFile& Candidate : Candidates)
	{
		if (FPaths::FileExists(Candidate.FilePath))
		{
			Existing.Add(&Candidate);
		}
	}
	// Two files with one base name leave the kind open, so the call fails instead of choosing by
	// order. With all three present, the message names the first two.
	if (Existing.Num() > 1)
	{
		OutProblem = FString::Printf(TEXT("'%s' names two files, %s and %s; keep one"), *ObjectPath, *DisplayPath(Existing[0]->FilePath),
		                             *DisplayPath(Existing[1]->FilePath));
		return false;
	}
	if (Existing.IsEmpty())
	{
		const FString Shown = DisplayPath(Base);
		OutProblem = FString::Printf(TEXT("'%s': there is no %s.asset, %s.level or %s.mesh"), *ObjectPath, *Shown, *Shown, *Shown);
		return false;
	}
	// Keeps the leading slash and drops the object part: "/Game/A/B.B" gives "/Game/A/B".
	OutFile.PackageName = ObjectPath.Find(TEXT(".")) == INDEX_NONE ? ObjectPath : ObjectPath.Mid(0, ObjectPath.Find(TEXT(".")));
	OutFile.ObjectName = ObjectName;
	OutFile.FilePath = Existing[0]->FilePath;
	OutFile.DisplayPath = DisplayPath(OutFile.FilePath);
	OutFile.Kind = Existing[0]->Kind;
	return true;
}

// A root alone is enough here, so "/Game" gives the mount's own folder. The result ends in a
// slash, and whether the folder exists is not checked.
bool FContentMountPoints::ResolveFolder(const FString& PackagePath, FString& OutDirectory, FString& OutProblem) const
{
	TArray<FString> Segments;
	FString Unused;
	FContentTokenizer::SplitOutside(RootNameOf(PackagePath), TEXT('/'), Segments, Unused);
	// A lone "/" becomes one empty segment, which IsSafeSegment refuses below.
	bool bSafe = PackagePath.StartsWith(TEXT("/")) && !Segments.IsEmpty();
	for (const FString& Segment : Segments)
	{
		bSafe = bSafe && IsSafeSegment(Segment);
	}
	if (!bSafe)
	{
		OutProblem = FString::Printf(
		    TEXT("'%s' is not a content folder such as /Game/Folder (folders are letters, digits, '_' and '-'; no '..')"), *PackagePath);
		return false;
	}
	FMount Mount;
	if (!FindMount(Segments[0], Mount))
	{
		OutProblem =
		    FString::Printf(TEXT("'%s': no content is mounted at /%s/ (use /Game/ or a plug-in's name)"), *PackagePath, *Segments[0]);
		return false;
	}
	OutDirectory = Mount.ContentDir;
	for (int32 Index = 1; Index < Segments.Num(); ++Index)
	{
		OutDirectory += Segments[Index] + TEXT("/");
	}
	return true;
}

// Cuts the project folder off the front for messages; a path outside it is shown whole.
FString FContentMountPoints::DisplayPath(const FString& FilePath)
{
	const FString ProjectDir = FPaths::ProjectDir();
	if (!ProjectDir.IsEmpty() && FilePath.StartsWith(ProjectDir))
	{
		return FilePath.Mid(ProjectDir.Len());
	}
	return FilePath;
}
