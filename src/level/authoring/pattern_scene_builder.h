// Builds a pattern source into a live authored pattern scene: hill segments from the "Ground"
// template, marked children from the spawners' registered templates (or, for enemies and extra
// objects, their own templates, with stand-ins while those are missing) set up as the source says.
#pragma once

#include <string>

class AuthoredPattern;
struct AuthoringTemplates;
struct PatternSource;

// Null with "file: what is wrong" in `error` when a child names an unknown template; nothing
// is built then.
AuthoredPattern* BuildAuthoredPattern(const PatternSource& source, const AuthoringTemplates& templates,
                                      const std::string& fileName, std::string& error);
