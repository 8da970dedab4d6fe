#pragma once

#include <exception>
#include <functional>

// Ends the program at once, from wherever the run is (the routines that "end
// the program" after a body is set up or a creation fails). Tests install a
// handler that throws ProgramaEncerrado instead, so that the ending is seen.
struct ProgramaEncerrado : std::exception
{
    explicit ProgramaEncerrado(int c) : codigo(c) {}
    const char* what() const noexcept override { return "programa encerrado"; }
    int codigo;
};

using ManipuladorEncerramento = std::function<void(int)>;
ManipuladorEncerramento InstalaEncerramento(ManipuladorEncerramento m);
[[noreturn]] void EncerraPrograma(int codigo = 0);
