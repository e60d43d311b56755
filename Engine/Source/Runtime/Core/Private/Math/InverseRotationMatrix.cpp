#include "Math/InverseRotationMatrix.h"

#include "Math/RotationMatrix.h"

FInverseRotationMatrix::FInverseRotationMatrix(const FRotator& Rot)
    // A rotation matrix is orthonormal: its transpose is its inverse.
    : FMatrix(FRotationMatrix(Rot).GetTransposed())
{
}
