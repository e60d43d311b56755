/*
 * Turns the loaded sources of one module into the text of its generated files and hands that text
 * back for the caller to write. Parse lexes and parses each source separately, Check then looks at
 * all headers together with the types from the manifests, and Generate builds the files. One
 * diagnostics object runs through the first two steps, and its errors decide whether the third
 * happens.
 */
#include "HeaderTool.h"

#include "GeneratedHeaderWriter.h"
#include "GeneratedSourceWriter.h"
#include "HeaderChecker.h"
#include "LexedFile.h"
#include "Lexer.h"
#include "PackageSourceWriter.h"
#include "Parser.h"
#include "TypeRegistry.h"

FHeaderTool::FResult FHeaderTool::Run(const std::vector<FSourceFile>& Sources, const std::string& Module,
                                      const std::vector<FManifest>& Manifests)
{
	FResult Result;
	Result.Headers = Parse(Sources, Result.Diagnostics);
	// Checking runs even after parse errors, so one run can report problems from both steps.
	Check(Result.Headers, Module, Manifests, Result.Diagnostics);
	// On any error Files stays empty, while Headers and Diagnostics are still returned.
	if (!Result.Diagnostics.HasErrors())
	{
		Result.Files = Generate(Result.Headers, Module);
	}
	return Result;
}

std::vector<FHeaderDesc> FHeaderTool::Parse(const std::vector<FSourceFile>& Sources, FDiagnostics& Diagnostics)
{
	std::vector<FHeaderDesc> Headers;
	for (const FSourceFile& Source : Sources)
	{
		const FLexedFile Lexed = FLexer(Source, Diagnostics).Lex();
		Headers.push_back(FParser(Source, Lexed, Diagnostics).Parse());
	}
	return Headers;
}

void FHeaderTool::Check(std::vector<FHeaderDesc>& Headers, const std::string& Module, const std::vector<FManifest>& Manifests,
                        FDiagnostics& Diagnostics)
{
	// The module's own types come first: a dependency's type of the same name does not hide them.
	FTypeRegistry Registry(Module);
	Registry.AddHeaders(Headers);
	for (const FManifest& Manifest : Manifests)
	{
		Registry.AddManifest(Manifest);
	}
	FHeaderChecker(Registry, Diagnostics).Check(Headers);
}

std::vector<FHeaderTool::FFile> FHeaderTool::Generate(const std::vector<FHeaderDesc>& Headers, const std::string& Module)
{
	std::vector<FFile> Files;
	for (const FHeaderDesc& Header : Headers)
	{
		// Two files per header: BaseName Foo gives Foo.generated.h and Foo.gen.cpp.
		Files.push_back(FFile{Header.BaseName + ".generated.h", FGeneratedHeaderWriter(Header, Module).Write()});
		Files.push_back(FFile{Header.BaseName + ".gen.cpp", FGeneratedSourceWriter(Header, Module).Write()});
	}
	Files.push_back(FFile{Module + ".init.gen.cpp", FPackageSourceWriter(Headers, Module).Write()});
	Files.push_back(FFile{FManifest::FileName(Module), FManifest::FromHeaders(Headers, Module).Write()});
	return Files;
}
