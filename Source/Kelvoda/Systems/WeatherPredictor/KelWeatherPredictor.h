#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "KelWeatherPredictor.generated.h"

UENUM(BlueprintType)
enum class EWeatherCondition : uint8
{
	Clear,
	Cloudy,
	Rain,
	Snow,
	Storm,
	Fog,
	Drought,
};

USTRUCT(BlueprintType)
struct FWeatherPrediction
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Weather")
	float Temperature = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Weather")
	float Humidity = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Weather")
	float DewPoint = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Weather")
	float Wind = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Weather")
	float Precipitation = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Weather")
	EWeatherCondition Condition = EWeatherCondition::Clear;
};

// Forecasts the next day's weather with a linear model loaded from a JSON file at begin play.
UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class KELVODA_API UKelWeatherPredictor : public UActorComponent
{
	GENERATED_BODY()

public:
	UKelWeatherPredictor();

	// Replaces the model with the one in the file; a failed load keeps the model in use.
	UFUNCTION(BlueprintCallable, Category = "Weather")
	bool LoadModel(FString FilePath);

	UFUNCTION(BlueprintCallable, Category = "Weather")
	FWeatherPrediction PredictWeather(float DayOfYear, float PreviousTemp, float PreviousHumidity, float PreviousDewPoint,
	                                  float PreviousWind, float PreviousPrecipitation);

protected:
	virtual void BeginPlay() override;

private:
	// Row k holds the weights of input feature k, column i those of output i.
	TArray<TArray<float>> Weights;

	UPROPERTY()
	TArray<float> Bias;

	UPROPERTY()
	TArray<float> XMean;

	UPROPERTY()
	TArray<float> XStd;

	UPROPERTY()
	TArray<float> YMean;

	UPROPERTY()
	TArray<float> YStd;

	// Whether a prediction has said why the loaded model has the wrong shape; once per load.
	bool bWrongShapeReported = false;
};
