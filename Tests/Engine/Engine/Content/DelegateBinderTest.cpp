/*
 * Checks Bind lines end to end: a level is parsed and loaded, a delegate on the source is fired,
 * and the calls that reach the listening component are counted. The failing cases load the same
 * two actors with one bad Bind line and compare the full error. TwoActors is the shared base, and
 * each test appends its own Bind lines after it.
 */
#include "ContentTestActor.h"
#include "ContentTestComponent.h"
#include "ContentWorldFixture.h"

namespace
{
	const std::string TwoActors = "Level\n"
	                              "Actor Source /Script/ContentTestTypes.ContentTestActor\n"
	                              "\tComponent Sender /Script/ContentTestTypes.ContentTestComponent\n\tEnd\n"
	                              "End\n"
	                              "Actor Sink /Script/Engine.Actor\n"
	                              "\tComponent Listener /Script/ContentTestTypes.ContentTestComponent\n\tEnd\n"
	                              "End\n";

	class ContentDelegateBinder : public FContentWorldFixture
	{
	};
}

TEST_F(ContentDelegateBinder, ComponentDelegateCallsTheBoundFunction)
{
	LoadOrFail(TwoActors + "Bind Source.Sender.OnChanged Sink.Listener.Receive\n");
	UContentTestComponent* Sender = Component<UContentTestComponent>(TEXT("Source"), TEXT("Sender"));
	UContentTestComponent* Listener = Component<UContentTestComponent>(TEXT("Sink"), TEXT("Listener"));
	ASSERT_TRUE(Sender && Listener);

	Sender->Announce(2.5f);
	Sender->Announce(-1.f);
	ASSERT_EQ(Listener->Received.Num(), 2);
	EXPECT_EQ(Listener->Received[0], 2.5f);
	EXPECT_EQ(Listener->Received[1], -1.f);
	// Sender has the same class as Listener and so the same Receive function; its empty list shows
	// that only the named target is called.
	EXPECT_TRUE(Sender->Received.IsEmpty());
}

TEST_F(ContentDelegateBinder, ActorDelegateAndTheSameBindingTwiceCallOnce)
{
	// The source path has no component part, so the delegate is looked up on the actor itself. The
	// second, identical line must load without an error and add no second call.
	LoadOrFail(TwoActors + "Bind Source.OnHealthChanged Sink.Listener.Receive\nBind Source.OnHealthChanged Sink.Listener.Receive\n");
	AContentTestActor* Source = Cast<AContentTestActor>(Objects.FindActor(TEXT("Source")));
	UContentTestComponent* Listener = Component<UContentTestComponent>(TEXT("Sink"), TEXT("Listener"));
	ASSERT_TRUE(Source && Listener);

	Source->Heal(7);
	ASSERT_EQ(Listener->Received.Num(), 1);
	EXPECT_EQ(Listener->Received[0], 7.f);
}

struct FBindErrorCase
{
	const char* Name;
	const char* Bind;
	const char* Message;
};

// WithParamInterface adds only the parameter, because the fixture is already a test class;
// TestWithParam would bring in a second test base.
class ContentDelegateBinderError : public FContentWorldFixture, public testing::WithParamInterface<FBindErrorCase>
{
};

TEST_P(ContentDelegateBinderError, NamesTheBindingAndTheProblem)
{
	// An accepted Bind would return the empty string and fail the comparison with the message.
	EXPECT_EQ(Load(TwoActors + GetParam().Bind + "\n"), GetParam().Message);
}

// The prefix is the source path in each case, even when the target is at fault, as in
// UnknownTarget.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentDelegateBinderError,
    testing::Values(
        FBindErrorCase{"UnknownSourceActor", "Bind Nobody.OnChanged Sink.Listener.Receive",
                       "Content/Maps/Test.level:10: Bind Nobody.OnChanged: the level has no actor 'Nobody'"},
        FBindErrorCase{"UnknownSourceComponent", "Bind Source.Nothing.OnChanged Sink.Listener.Receive",
                       "Content/Maps/Test.level:10: Bind Source.Nothing.OnChanged: actor 'Source' has no component 'Nothing'"},
        FBindErrorCase{"UnknownDelegate", "Bind Source.Sender.OnMoved Sink.Listener.Receive",
                       "Content/Maps/Test.level:10: Bind Source.Sender.OnMoved: class ContentTestComponent has no delegate 'OnMoved'"},
        FBindErrorCase{"NotADelegate", "Bind Source.Sender.Count Sink.Listener.Receive",
                       "Content/Maps/Test.level:10: Bind Source.Sender.Count: property 'Count' of class ContentTestComponent is not a "
                       "dynamic multicast delegate"},
        FBindErrorCase{"UnknownTarget", "Bind Source.Sender.OnChanged Sink.Nothing.Receive",
                       "Content/Maps/Test.level:10: Bind Source.Sender.OnChanged: actor 'Sink' has no component 'Nothing'"},
        FBindErrorCase{"UnknownFunction", "Bind Source.Sender.OnChanged Sink.Listener.Recieve",
                       "Content/Maps/Test.level:10: Bind Source.Sender.OnChanged: class ContentTestComponent has no function 'Recieve'"},
        FBindErrorCase{"WrongSignature", "Bind Source.Sender.OnChanged Sink.Listener.ReceiveText",
                       "Content/Maps/Test.level:10: Bind Source.Sender.OnChanged: function 'ReceiveText' does not take the parameters of "
                       "delegate 'OnChanged'"}),
    [](const testing::TestParamInfo<FBindErrorCase>& Info) { return std::string(Info.param.Name); });
