#pragma once

#include "Movimento.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

// A line of a statement grid: its number, caption, and whether the user types
// it (a heading or computed line is shown grey and locked).
struct LinhaDemonstrativo
{
    int campo = 0;
    QString descricao;
    bool digitada = true;
    int secao = 0; // the catalogue's section, when it has sections
};

// Where a statement keeps its line catalogue: as its annex description says.
using CatalogoDemonstrativo = CatalogoAnexo;

// The catalogue lines of the given sections (every line when none is given),
// in line order. A line number listed twice is taken once: values are mapped by
// number, so a doubled catalogue row must not show (or be saved) twice.
QList<LinhaDemonstrativo> CarregaLinhas(const Banco& banco, const CatalogoDemonstrativo& catalogo,
                                        const QVariantList& secoes = {});
QList<int> Campos(const QList<LinhaDemonstrativo>& linhas);
// The catalogue's captions by line number (a line listed twice: its first row),
// for a catalogue with or without sections and group flags.
QHash<int, QString> CarregaLegendas(const Banco& banco, const CatalogoDemonstrativo& catalogo);
