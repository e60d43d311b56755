/*
 * Builds an identity matrix with its origin moved to Delta.
 */
#include "Math/TranslationMatrix.h"

FTranslationMatrix::FTranslationMatrix(const FVector& Delta) : FMatrix(Identity)
{
	SetOrigin(Delta);
}
