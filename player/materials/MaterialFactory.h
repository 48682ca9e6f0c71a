#pragma once

class Material;

// Makes a new material of one kind, with its record at its defaults.
using MaterialMaker = Material* (*)();

// A new material for the type number, or null for a number no kind answers to.
Material* createMaterial(unsigned type);
// Lets a kind make materials of this type number; false when the number is taken.
bool registerMaterialKind(unsigned type, MaterialMaker make);
