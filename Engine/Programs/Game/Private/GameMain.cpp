/*
 * Hands the command line to FGameSession::Run and returns its result as the exit code.
 */
#include "GameSession.h"

int main(int ArgC, char** ArgV)
{
	return FGameSession::Run(ArgC, ArgV);
}
