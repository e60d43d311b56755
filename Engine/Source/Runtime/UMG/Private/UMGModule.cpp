#include "Blueprint/UserWidget.h"
#include "Content/ContentObjectFactories.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, UMG);

namespace
{
	// A widget a level names is made for its world and shown on the viewport, which keeps it.
	UObject* MakeLevelWidget(UWorld* World, UClass* Class, FName Name, FString& OutProblem)
	{
		UUserWidget* Widget = CreateWidget<UUserWidget>(World, Class, Name);
		if (!Widget)
		{
			OutProblem = TEXT("the widget could not be created");
			return nullptr;
		}
		Widget->AddToViewport();
		return Widget;
	}

	struct FWidgetFactoryRegistration
	{
		FWidgetFactoryRegistration() { FContentObjectFactories::Register(&UUserWidget::StaticClass, &MakeLevelWidget); }
	} WidgetFactoryRegistration;
}
