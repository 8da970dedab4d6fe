#pragma once

#include "annexes/frames/Criticas.h"
#include "annexes/frames/LinhasResumo.h"

#include <QVector>
#include <functional>

struct ImportadorAnexo;

// What an annex folder gives the submission and the imports: its checks in run
// order, its fixed-width import layouts and its lines of the submission summary.
// Each folder of src/annexes writes its part in its own Registro.cpp
// (`RegistraAnexo_<folder>`); the build lists the folders
// (annexes/registro/AnexosRegistrados.h), so no list elsewhere names an annex.
struct RegistroAnexos
{
    // Where the check runs among all of them: an annex's checks stand at ten
    // times its number (Annex 14's at 140), the general ones around them.
    struct Critica
    {
        int ordem;
        DefinicaoCritica definicao;
    };
    // The generic import window's layout of that menu number.
    struct Importacao
    {
        int numero;
        std::function<ImportadorAnexo()> cria;
    };
    // The summary lines of an annex, written when the annex is due.
    struct Resumo
    {
        int anexo;
        std::function<void(LinhasResumo&)> linhas;
    };

    QVector<Critica> criticas;
    QVector<Importacao> importacoes;
    QVector<Resumo> resumos;
};
