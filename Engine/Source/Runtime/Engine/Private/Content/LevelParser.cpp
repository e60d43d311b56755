/*
 * Turns the text of a level file into an FLevelDescription, stopping at the first error. Each
 * statement goes by its keyword to one of three groups: lines that open or close a block, lines
 * that fill the open block, and lines that stand outside blocks. Three pointers, Actor, Component
 * and Defaults, say which block is open, and they decide whether a statement is allowed and where
 * its values go. Timeline entries are only collected while reading; once the text has ended they
 * are sorted into play order and their result names and references are checked.
 */
#include "Content/LevelParser.h"

#include "Content/ContentTokenizer.h"
#include "Content/ContentTransformText.h"
#include "Content/PlayableLevel.h"
#include "Content/TimelineEntryParser.h"

namespace
{
	// The parse of one level file: the statements in order, with the actor and component open.
	class FLevelParseState
	{
	public:
		// Holds references to the caller's file name, level and error, so it must not outlive
		// them.
		FLevelParseState(const FString& InFile, FLevelDescription& InLevel, FContentError& InError)
		    : File(InFile), Level(InLevel), Error(InError)
		{
		}

		bool Run(const FString& Text)
		{
			// Still true after the read when no statement was delivered at all, which tells an
			// empty file from one that starts with the wrong line.
			bool bFirst = true;
			const bool bRead = FContentTokenizer::ForEachStatement(Text, [this, &bFirst](const FContentStatement& Each) {
				if (!bFirst)
				{
					return Statement(Each);
				}
				bFirst = false;
				// Equals respects case here as it does for the other keywords, so 'level' is
				// refused. Names are compared with ==, which ignores case in FString.
				if (!Each.Keyword.Equals(TEXT("Level")) || !Each.Rest.IsEmpty())
				{
					return Fail(Each.Line, TEXT("a level starts with the line 'Level'"));
				}
				return true;
			});
			if (!bRead)
			{
				return false;
			}
			if (bFirst)
			{
				return FailFile(TEXT("the file is empty; a level starts with 'Level'"));
			}
			// An open component implies an open actor, so testing Actor and Defaults covers all
			// three kinds of block.
			if (Actor || Defaults)
			{
				// Points at the innermost open block: for a component left open inside an actor,
				// the component's line and not the actor's.
				const int32 OpenLine = Defaults ? Defaults->Line : Component ? Component->Line : Actor->Line;
				return Fail(OpenLine, FString::Printf(TEXT("%s is not closed with 'End'"), *Place()));
			}
			// Only now is the whole timeline known. An entry may stand in the file before one that
			// plays earlier, so its references can't be judged while reading.
			return FinishTimeline();
		}

	private:
		const FString& File;
		FLevelDescription& Level;
		FContentError& Error;
		// These point at elements of the level's arrays, which may move when an array grows. They
		// stay valid because no block of a kind can be added while one of that kind is open, and
		// 'End' clears the pointer first.
		FActorDescription* Actor = nullptr;
		FComponentDescription* Component = nullptr;
		FClassDefaultsDescription* Defaults = nullptr;

		// Hashed, so that a level of many actors is read in linear time.
		TMap<FString, int32> ActorLines;

		// Each result name's first call in play order, and the first line that names it.
		TMap<FString, int32> FirstResultIndices;
		// Kept apart from the indices because the first call to play need not be the first one
		// written.
		TMap<FString, int32> FirstResultLines;

		// Returns false so that a caller can record the error and give up in one return statement.
		// Callers must pass that false on, or a later error would replace this one.
		bool Fail(int32 Line, const FString& Message)
		{
			Error = FContentError::At(File, Line, Message);
			return false;
		}

		bool FailFile(const FString& Message) { return Fail(0, Message); }

		// Names the innermost open block for messages. Call it only while a block is open: with
		// neither Defaults nor Actor set, the last line would read through a null pointer.
		FString Place() const
		{
			if (Defaults)
			{
				return FString::Printf(TEXT("Defaults '%s'"), *Defaults->ClassPath);
			}
			if (Component)
			{
				return FString::Printf(TEXT("Actor '%s' component '%s'"), *Actor->Name, *Component->Name);
			}
			return FString::Printf(TEXT("Actor '%s'"), *Actor->Name);
		}

		// Sorts keywords into groups so that each group can check its place in the file once. A
		// keyword added to a group's handler must be listed here too, or it ends as unknown.
		bool Statement(const FContentStatement& Line)
		{
			const FString& Keyword = Line.Keyword;
			if (Keyword.Equals(TEXT("Level")))
			{
				return Fail(Line.Line, TEXT("'Level' is given twice"));
			}
			if (Keyword.Equals(TEXT("Actor")) || Keyword.Equals(TEXT("Component")) || Keyword.Equals(TEXT("Defaults")) ||
			    Keyword.Equals(TEXT("End")))
			{
				return Block(Line);
			}
			if (Keyword.Equals(TEXT("Set")) || Keyword.Equals(TEXT("Location")) || Keyword.Equals(TEXT("Rotation")) ||
			    Keyword.Equals(TEXT("Scale")) || Keyword.Equals(TEXT("Root")) || Keyword.Equals(TEXT("Attach")))
			{
				return Member(Line);
			}
			if (Keyword.Equals(TEXT("Frames")) || Keyword.Equals(TEXT("GameMode")) || Keyword.Equals(TEXT("Bind")) ||
			    Keyword.Equals(TEXT("At")) || Keyword.Equals(TEXT("Object")))
			{
				return LevelWide(Line);
			}
			return Fail(Line.Line, FString::Printf(TEXT("unknown keyword '%s'"), *Keyword));
		}

		bool Block(const FContentStatement& Line)
		{
			// Handled before the check for open defaults, since 'End' is the one block keyword
			// allowed inside them.
			if (Line.Keyword.Equals(TEXT("End")))
			{
				return End(Line);
			}
			if (Defaults)
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s is still open: close it with 'End' first"), *Place()));
			}
			if (Line.Keyword.Equals(TEXT("Defaults")))
			{
				return OpenDefaults(Line);
			}
			FString Name;
			FString ClassPath;
			if (!NameAndClass(Line, Name, ClassPath))
			{
				return false;
			}
			return Line.Keyword.Equals(TEXT("Actor")) ? OpenActor(Line.Line, Name, ClassPath) : OpenComponent(Line.Line, Name, ClassPath);
		}

		// Shared by 'Actor', 'Component' and 'Object', which have the same form. The outputs are
		// written only when all checks have passed.
		bool NameAndClass(const FContentStatement& Line, FString& OutName, FString& OutClassPath)
		{
			TArray<FString> Words;
			FString Problem;
			FContentTokenizer::SplitWords(Line.Rest, Words, Problem);
			if (Words.Num() != 2)
			{
				return Fail(Line.Line, FString::Printf(TEXT("write it as '%s <Name> <ClassPath>'"), *Line.Keyword));
			}
			if (!FContentTokenizer::IsIdentifier(Words[0]))
			{
				return Fail(Line.Line, FString::Printf(TEXT("'%s' is not a name: use letters, digits and '_'"), *Words[0]));
			}
			// Tests the form only: '/Script/Engine.Actor' passes, 'Engine.Actor' lacks the slash
			// and '/Script/Engine' lacks the dot. Whether the class exists is not asked here.
			if (!Words[1].StartsWith(TEXT("/")) || !Words[1].Contains(TEXT(".")))
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s '%s': '%s' is not a class path such as /Script/Engine.Actor"),
				                                       *Line.Keyword, *Words[0], *Words[1]));
			}
			OutName = Words[0];
			OutClassPath = Words[1];
			return true;
		}

		bool OpenDefaults(const FContentStatement& Line)
		{
			// Block has already refused open defaults, so an open actor is the only block left to
			// rule out. Place then names its component if one is open.
			if (Actor)
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s is still open: close it with 'End' first"), *Place()));
			}
			TArray<FString> Words;
			FString Problem;
			FContentTokenizer::SplitWords(Line.Rest, Words, Problem);
			if (Words.Num() != 1 || !Words[0].StartsWith(TEXT("/")) || !Words[0].Contains(TEXT(".")))
			{
				return Fail(Line.Line, TEXT("write it as 'Defaults <ClassPath>', such as 'Defaults /Script/Kelvoda.KELPlayerController'"));
			}
			// Each block gets its own element, in file order, even when an earlier block names the
			// same class.
			FClassDefaultsDescription& NewDefaults = Level.ClassDefaults.AddDefaulted_GetRef();
			NewDefaults.Line = Line.Line;
			NewDefaults.ClassPath = Words[0];
			Defaults = &NewDefaults;
			return true;
		}

		bool OpenActor(int32 Line, const FString& Name, const FString& ClassPath)
		{
			if (Actor)
			{
				return Fail(Line, FString::Printf(TEXT("%s is still open: close it with 'End' first"), *Place()));
			}
			// The map ignores case in its keys, so 'Door' and 'door' count as the same actor. The
			// stored line lets the message point at the first declaration.
			if (const int32* EarlierLine = ActorLines.Find(Name))
			{
				return Fail(Line, FString::Printf(TEXT("Actor '%s' is already declared on line %d"), *Name, *EarlierLine));
			}
			ActorLines.Add(Name, Line);
			Level.Actors.AddDefaulted();
			FActorDescription& NewActor = Level.Actors.Last();
			NewActor.Line = Line;
			NewActor.Name = Name;
			NewActor.ClassPath = ClassPath;
			Actor = &NewActor;
			return true;
		}

		bool OpenComponent(int32 Line, const FString& Name, const FString& ClassPath)
		{
			// Checked first because Place and FindComponent below both read through Actor.
			if (!Actor)
			{
				return Fail(Line, TEXT("'Component' outside an actor: components are declared between 'Actor' and 'End'"));
			}
			// Components do not nest in the text; a parent is given with 'Attach' instead.
			if (Component)
			{
				return Fail(Line, FString::Printf(TEXT("%s is still open: close it with 'End' first"), *Place()));
			}
			if (const FComponentDescription* Earlier = FindComponent(Name))
			{
				return Fail(Line,
				            FString::Printf(TEXT("%s: component '%s' is already declared on line %d"), *Place(), *Name, Earlier->Line));
			}
			Actor->Components.AddDefaulted();
			FComponentDescription& NewComponent = Actor->Components.Last();
			NewComponent.Line = Line;
			NewComponent.Name = Name;
			NewComponent.ClassPath = ClassPath;
			Component = &NewComponent;
			return true;
		}

		// Closes one block, the innermost. The component is tested before its actor, so after
		// 'Actor' and 'Component' the first 'End' closes the component and the second the actor.
		bool End(const FContentStatement& Line)
		{
			if (!Line.Rest.IsEmpty())
			{
				return Fail(Line.Line, TEXT("'End' takes no words"));
			}
			if (Defaults)
			{
				Defaults = nullptr;
			}
			else if (Component)
			{
				Component = nullptr;
			}
			else if (Actor)
			{
				Actor = nullptr;
			}
			else
			{
				return Fail(Line.Line, TEXT("'End' without an open 'Actor', 'Component' or 'Defaults'"));
			}
			return true;
		}

		// Searches the open actor only, so two actors may use the same component name. Needs Actor
		// to be set. The open component is in the list already and can be found too.
		const FComponentDescription* FindComponent(const FString& Name) const
		{
			for (const FComponentDescription& Existing : Actor->Components)
			{
				if (Existing.Name == Name)
				{
					return &Existing;
				}
			}
			return nullptr;
		}

		bool Member(const FContentStatement& Line)
		{
			// Defaults come first: they are open only while no actor is, and they have no
			// transform or attachment to fill.
			if (Defaults)
			{
				if (!Line.Keyword.Equals(TEXT("Set")))
				{
					return Fail(Line.Line,
					            FString::Printf(TEXT("'%s' inside %s: class defaults take only 'Set' lines"), *Line.Keyword, *Place()));
				}
				return Set(Line, Defaults->Properties);
			}
			if (!Actor)
			{
				return Fail(Line.Line, FString::Printf(TEXT("'%s' outside an actor: it belongs between 'Actor' and 'End'"), *Line.Keyword));
			}
			if (Line.Keyword.Equals(TEXT("Set")))
			{
				// The innermost block takes the line: the component while one is open, otherwise
				// the actor. The transform below is chosen the same way.
				return Set(Line, Component ? Component->Properties : Actor->Properties);
			}
			if (Line.Keyword.Equals(TEXT("Root")) || Line.Keyword.Equals(TEXT("Attach")))
			{
				return Attachment(Line);
			}
			return TransformLine(Line, Component ? Component->Transform : Actor->Transform);
		}

		// Stores the value as text without checking it against a property. Place is used in the
		// messages, so a block must be open, which Member ensures.
		bool Set(const FContentStatement& Line, TArray<FPropertyAssignment>& Properties)
		{
			FPropertyAssignment Assignment;
			Assignment.Line = Line.Line;
			if (!FContentTokenizer::SplitAssignment(Line.Rest, Assignment.Name, Assignment.Value) ||
			    !FContentTokenizer::IsIdentifier(Assignment.Name))
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: write it as 'Set <Property>=<Value>'"), *Place()));
			}
			if (Assignment.Value.IsEmpty())
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: property '%s' has no value"), *Place(), *Assignment.Name));
			}
			// Compares within this block only: an actor and its component may each set a property
			// of the same name. The comparison ignores case.
			for (const FPropertyAssignment& Earlier : Properties)
			{
				if (Earlier.Name == Assignment.Name)
				{
					return Fail(Line.Line, FString::Printf(TEXT("%s: property '%s' is already set on line %d"), *Place(), *Assignment.Name,
					                                       Earlier.Line));
				}
			}
			Properties.Add(Assignment);
			return true;
		}

		bool Attachment(const FContentStatement& Line)
		{
			if (!Component)
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: '%s' belongs inside a component"), *Place(), *Line.Keyword));
			}
			// A component takes one 'Root' or one 'Attach', not both and not twice. Hence a root
			// component has no parent, and whichever was given first supplies the line for the
			// message.
			if (Component->bIsRoot || !Component->AttachParent.IsEmpty())
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: 'Root' or 'Attach' is already given on line %d"), *Place(),
				                                       Component->bIsRoot ? Component->RootLine : Component->AttachLine));
			}
			return Line.Keyword.Equals(TEXT("Root")) ? Root(Line) : Attach(Line);
		}

		bool Root(const FContentStatement& Line)
		{
			if (!Line.Rest.IsEmpty())
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: 'Root' takes no words"), *Place()));
			}
			// Attachment has ruled out that the open component is the root, so a root found here
			// is another one. This keeps each actor to at most one.
			for (const FComponentDescription& Other : Actor->Components)
			{
				if (Other.bIsRoot)
				{
					return Fail(Line.Line, FString::Printf(TEXT("%s: component '%s' is already the root"), *Place(), *Other.Name));
				}
			}
			Component->bIsRoot = true;
			Component->RootLine = Line.Line;
			return true;
		}

		bool Attach(const FContentStatement& Line)
		{
			const FString& Parent = Line.Rest;
			if (!FContentTokenizer::IsIdentifier(Parent))
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: write it as 'Attach <Component>' or 'Attach Root'"), *Place()));
			}
			if (Parent == Component->Name)
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: a component cannot attach to itself"), *Place()));
			}
			// A named parent must be declared earlier in the actor, so named links run backwards
			// through the list. 'Root' passes without a lookup, so the root component may still
			// follow further down. The match respects case: 'root' is looked up as a component
			// name.
			if (!Parent.Equals(TEXT("Root")) && (!FindComponent(Parent) || FindComponent(Parent) == Component))
			{
				return Fail(Line.Line,
				            FString::Printf(TEXT("%s: no component '%s' is declared before it in this actor"), *Place(), *Parent));
			}
			Component->AttachParent = Parent;
			Component->AttachLine = Line.Line;
			return true;
		}

		// Serves three keywords. Statement and Member let only 'Location', 'Rotation' and 'Scale'
		// through, so what is neither of the first two is taken as a scale.
		bool TransformLine(const FContentStatement& Line, FTransformDescription& Transform)
		{
			const bool bLocation = Line.Keyword.Equals(TEXT("Location"));
			const bool bRotation = Line.Keyword.Equals(TEXT("Rotation"));
			// A reference to the flag of this keyword, so that the test here and the assignment
			// after parsing concern the same one.
			bool& bHas = bLocation ? Transform.bHasLocation : (bRotation ? Transform.bHasRotation : Transform.bHasScale);
			if (bHas)
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: '%s' is given twice"), *Place(), *Line.Keyword));
			}
			FString Problem;
			const bool bRead =
			    bRotation ? FContentTransformText::ParseRotator(Line.Rest, Transform.Rotation, Problem)
			              : FContentTransformText::ParseVector(Line.Rest, bLocation ? Transform.Location : Transform.Scale, Problem);
			if (!bRead)
			{
				return Fail(Line.Line, FString::Printf(TEXT("%s: %s: %s"), *Place(), *Line.Keyword, *Problem));
			}
			bHas = true;
			if (Transform.FirstLine == 0)
			{
				Transform.FirstLine = Line.Line;
			}
			return true;
		}

		bool LevelWide(const FContentStatement& Line)
		{
			// These lines concern the whole level, so they are refused inside a block. One there
			// usually means a forgotten 'End', which the message names.
			if (Actor || Defaults)
			{
				return Fail(Line.Line, FString::Printf(TEXT("'%s' inside %s: close the %s with 'End' first"), *Line.Keyword, *Place(),
				                                       Defaults ? TEXT("defaults") : TEXT("actor")));
			}
			if (Line.Keyword.Equals(TEXT("Frames")))
			{
				return Frames(Line);
			}
			if (Line.Keyword.Equals(TEXT("GameMode")))
			{
				return GameMode(Line);
			}
			if (Line.Keyword.Equals(TEXT("Bind")))
			{
				return Bind(Line);
			}
			if (Line.Keyword.Equals(TEXT("Object")))
			{
				return Object(Line);
			}
			return At(Line);
		}

		bool GameMode(const FContentStatement& Line)
		{
			// The path doubles as the mark that the line was given, as an accepted path is never
			// empty.
			if (!Level.GameModeClassPath.IsEmpty())
			{
				return Fail(Line.Line, FString::Printf(TEXT("'GameMode' is given twice (first on line %d)"), Level.GameModeLine));
			}
			TArray<FString> Words;
			FString Problem;
			FContentTokenizer::SplitWords(Line.Rest, Words, Problem);
			if (Words.Num() != 1 || !Words[0].StartsWith(TEXT("/")) || !Words[0].Contains(TEXT(".")))
			{
				return Fail(Line.Line, TEXT("write it as 'GameMode <ClassPath>', such as 'GameMode /Script/Engine.GameModeBase'"));
			}
			Level.GameModeClassPath = Words[0];
			Level.GameModeLine = Line.Line;
			return true;
		}

		bool Object(const FContentStatement& Line)
		{
			FObjectDescription Object;
			Object.Line = Line.Line;
			if (!NameAndClass(Line, Object.Name, Object.ClassPath))
			{
				return false;
			}
			// Names that differ only in case are duplicates, as they are for actors.
			for (const FObjectDescription& Other : Level.Objects)
			{
				if (Other.Name.Equals(Object.Name, ESearchCase::IgnoreCase))
				{
					return Fail(Line.Line,
					            FString::Printf(TEXT("Object '%s' is declared twice (first on line %d)"), *Object.Name, Other.Line));
				}
			}
			Level.Objects.Add(Object);
			return true;
		}

		bool Frames(const FContentStatement& Line)
		{
			if (Level.bHasFrames)
			{
				return Fail(Line.Line, TEXT("'Frames' is given twice"));
			}
			// Writes the count straight into the level. bHasFrames is set only after the limit
			// check, so 'Frames 0' is a given length and not the same as no 'Frames' line.
			if (!FContentTokenizer::ParseCount(Line.Rest, Level.Frames))
			{
				return Fail(Line.Line, FString::Printf(TEXT("Frames: '%s' is not a number of frames (0 or more)"), *Line.Rest));
			}
			if (Level.Frames > FPlayableLevel::MaxFrames)
			{
				return Fail(Line.Line, FString::Printf(TEXT("Frames: %d is more than a level can play; give %s"), Level.Frames,
				                                       *FPlayableLevel::DescribeMaxFrames()));
			}
			Level.bHasFrames = true;
			return true;
		}

		bool Bind(const FContentStatement& Line)
		{
			TArray<FString> Words;
			FString Problem;
			FContentTokenizer::SplitWords(Line.Rest, Words, Problem);
			FDelegateBindingDescription Binding;
			Binding.Line = Line.Line;
			// Each side is split into an object reference and a member name. Only the form is
			// checked, so a binding may name an actor declared further down.
			if (Words.Num() != 2 || !FContentObjectRef::ParseMember(Words[0], Binding.Source, Binding.DelegateName) ||
			    !FContentObjectRef::ParseMember(Words[1], Binding.Target, Binding.FunctionName))
			{
				return Fail(Line.Line, TEXT("write it as 'Bind <Actor>[.<Component>].<Delegate> <Actor>[.<Component>].<Function>'"));
			}
			Level.Bindings.Add(Binding);
			return true;
		}

		bool At(const FContentStatement& Line)
		{
			FTimelineEntryDescription Entry;
			Entry.Line = Line.Line;
			FString Problem;
			if (!FTimelineEntryParser::Parse(Line.Rest, Entry, Problem))
			{
				return Fail(Line.Line, FString::Printf(TEXT("At: %s"), *Problem));
			}
			// Added in file order; FinishTimeline sorts the list.
			Level.Timeline.Add(Entry);
			return true;
		}

		// Play order, unique result names, and references only to results that exist by then.
		bool FinishTimeline()
		{
			TArray<FTimelineEntryDescription>& Timeline = Level.Timeline;
			Timeline.StableSort([](const FTimelineEntryDescription& A, const FTimelineEntryDescription& B) { return A.Frame < B.Frame; });
			// Must follow the sort, because it records positions in the sorted list.
			IndexResults();
			for (int32 Index = 0; Index < Timeline.Num(); ++Index)
			{
				if (!CheckNameAndReferences(Index))
				{
					return false;
				}
			}
			return true;
		}

		void IndexResults()
		{
			for (int32 Index = 0; Index < Level.Timeline.Num(); ++Index)
			{
				const FTimelineEntryDescription& Entry = Level.Timeline[Index];
				if (!Entry.ResultName.IsEmpty())
				{
					// FindOrAdd keeps an index that is already there, so the earliest call in play
					// order wins.
					FirstResultIndices.FindOrAdd(Entry.ResultName, Index);
					int32& FirstLine = FirstResultLines.FindOrAdd(Entry.ResultName, Entry.Line);
					FirstLine = FMath::Min(FirstLine, Entry.Line);
				}
			}
		}

		// The first call in play order that makes the result, if it plays before the call at Before.
		const FTimelineEntryDescription* FindResult(const FString& Name, int32 Before) const
		{
			const int32* Index = FirstResultIndices.Find(Name);
			// Strictly less, so a call cannot refer to its own result.
			return Index && *Index < Before ? &Level.Timeline[*Index] : nullptr;
		}

		// Every index lies below the number of entries, so this finds the name wherever it plays.
		const FTimelineEntryDescription* FindResultAnywhere(const FString& Name) const { return FindResult(Name, Level.Timeline.Num()); }

		bool CheckNameAndReferences(int32 Index)
		{
			const FTimelineEntryDescription& Entry = Level.Timeline[Index];
			if (!Entry.ResultName.IsEmpty())
			{
				// The key is sure to exist, since IndexResults has entered each non-empty result
				// name.
				const int32 FirstLine = FirstResultLines[Entry.ResultName];
				// Blames the repeat that stands lower in the file, even if it plays first. The
				// entry on the first line itself passes.
				if (FirstLine < Entry.Line)
				{
					return Fail(Entry.Line, FString::Printf(TEXT("Call '%s': the result name is already used on line %d"),
					                                        *Entry.ResultName, FirstLine));
				}
			}
			for (const FCallArgumentDescription& Argument : Entry.Arguments)
			{
				if (Argument.bIsReference && !FindResult(Argument.ReferencedResult, Index))
				{
					return FailReference(Entry, Argument);
				}
			}
			return true;
		}

		bool FailReference(const FTimelineEntryDescription& Entry, const FCallArgumentDescription& Argument)
		{
			// The reference has already failed against the earlier calls, so a call found now is
			// either this one or one that plays later.
			const FTimelineEntryDescription* Later = FindResultAnywhere(Argument.ReferencedResult);
			FString Why = TEXT("which no call names");
			// Comparing addresses works because both are elements of the same timeline array,
			// which no longer changes.
			if (Later == &Entry)
			{
				Why = TEXT("which is this call's own result");
			}
			else if (Later)
			{
				Why = FString::Printf(TEXT("which runs later (frame %d, line %d)"), Later->Frame, Later->Line);
			}
			return Fail(Entry.Line, FString::Printf(TEXT("Call '%s': argument '%s' refers to '@%s', %s; refer only to earlier results"),
			                                        *Entry.DescribeCall(), *Argument.Name, *Argument.ReferencedResult, *Why));
		}
	};
}

bool FLevelParser::Parse(const FString& Text, const FString& File, FLevelDescription& OutLevel, FContentError& OutError)
{
	// Clears what the caller's description held before. After a failure it holds the part read up
	// to the error, so use it only when this returns true.
	OutLevel = FLevelDescription();
	OutLevel.File = File;
	FLevelParseState State(File, OutLevel, OutError);
	return State.Run(Text);
}
