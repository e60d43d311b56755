#pragma once

#include "CoreTypes.h"

enum ERangeCompressionMode
{
	RCM_UNorm,
	RCM_SNorm,
	RCM_MinMaxNorm,
	RCM_MinMax
};

// The face of a cube texture to read; CubeFace_MAX for a texture that is not a cube.
enum ECubeFace
{
	CubeFace_PosX,
	CubeFace_NegX,
	CubeFace_PosY,
	CubeFace_NegY,
	CubeFace_PosZ,
	CubeFace_NegZ,
	CubeFace_MAX
};

// How a texture's pixels become colours when read back. The 8-bit formats read here keep their
// stored bytes: the mode and the linear flag matter only for formats of more than 8 bits.
class FReadSurfaceDataFlags
{
public:
	FReadSurfaceDataFlags(ERangeCompressionMode InCompressionMode = RCM_UNorm, ECubeFace InCubeFace = CubeFace_MAX)
	    : CompressionMode(InCompressionMode), CubeFace(InCubeFace)
	{
	}

	ERangeCompressionMode GetCompressionMode() const { return CompressionMode; }
	ECubeFace GetCubeFace() const { return CubeFace; }
	void SetLinearToGamma(bool bInLinearToGamma) { bLinearToGamma = bInLinearToGamma; }
	bool GetLinearToGamma() const { return bLinearToGamma; }

private:
	ERangeCompressionMode CompressionMode = RCM_UNorm;
	ECubeFace CubeFace = CubeFace_MAX;
	bool bLinearToGamma = true;
};
