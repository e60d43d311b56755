#pragma once

#include "CoreTypes.h"

enum ERangeCompressionMode
{
	RCM_UNorm,
	RCM_SNorm,
	RCM_MinMaxNorm,
	RCM_MinMax
};

// How a texture's pixels become colours when read back. The 8-bit formats read here keep their
// stored bytes: the mode and the linear flag matter only for formats of more than 8 bits.
class FReadSurfaceDataFlags
{
public:
	FReadSurfaceDataFlags(ERangeCompressionMode InCompressionMode = RCM_UNorm) : CompressionMode(InCompressionMode) {}

	ERangeCompressionMode GetCompressionMode() const { return CompressionMode; }
	void SetLinearToGamma(bool bInLinearToGamma) { bLinearToGamma = bInLinearToGamma; }
	bool GetLinearToGamma() const { return bLinearToGamma; }

private:
	ERangeCompressionMode CompressionMode = RCM_UNorm;
	bool bLinearToGamma = true;
};
