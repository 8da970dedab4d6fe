#pragma once

#include "descriptions/Descricao.h"

// Annex 03, the current net revenue: one value per line (Campo, text), key
// (AnoMes: a month "MMYYYY", "TOT" + BB, "PA" + BB) and period.
namespace Descricao03 {

const QString& Titulo();
const TabelaAnexo& Tabela();
// The catalogue: its section column is the sphere ("E", "M", "EM").
const CatalogoAnexo& Catalogo();
// The report's work table, rebuilt for the open period.
const QString& TabelaRelatorio();

} // namespace Descricao03

// A statement with "{movimento}", "{catalogo}" and "{temp}" standing for the
// tables above, "{campo}", "{anoMes}", "{valor}", "{periodo}" and
// "{idMovimento}" for the movement's columns, "{campoCatalogo}",
// "{descricaoCatalogo}" and "{esfera}" for the catalogue's. Each statement is
// made once: call it on constant texts.
QString ComNomesAnexo03(const QString& sql);
