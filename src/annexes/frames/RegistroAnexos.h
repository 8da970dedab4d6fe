#pragma once

#include "annexes/frames/Criticas.h"
#include "annexes/frames/LinhasResumo.h"

#include <QVector>
#include <functional>

struct ImportadorAnexo;
struct Sessao;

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
    // The generic import window's layout of that menu number, for the session it works on.
    struct Importacao
    {
        int numero;
        std::function<ImportadorAnexo(const Sessao&)> cria;
    };
    // The summary lines of an annex, written when the annex is due.
    struct Resumo
    {
        int anexo;
        std::function<void(LinhasResumo&)> linhas;
    };

    // What the main window runs before an annex's entry window opens (its choice
    // in "Registrar Informações") on the menu's session: false keeps the window
    // closed. `disponivel` says whether the window is built.
    struct AntesDaEntrada
    {
        int anexo;
        std::function<bool(const Sessao& s, bool disponivel)> antes;
    };
    // An import the menu opens through the annex's own steps rather than the
    // generic window: `antes` has its notices shown and says whether the item's
    // window may open.
    struct ImportacaoPropria
    {
        int anexo;
        std::function<bool(const Sessao& s)> antes;
    };

    QVector<Critica> criticas;
    QVector<Importacao> importacoes;
    QVector<Resumo> resumos;
    QVector<AntesDaEntrada> antesDaEntrada;
    QVector<ImportacaoPropria> importacoesProprias;
};
