#pragma once

// Forward declarations of Core's text types, for headers that only name them.

class FString;
class FName;
class FText;
