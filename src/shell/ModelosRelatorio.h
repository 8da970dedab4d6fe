#pragma once

#include "platform/Bimestre.h"
#include "platform/Relatorio.h"

#include <QString>

struct Sessao;

// The report templates of the session's body: the files of its data folder,
// which come from the template folder `data` of the program folder.
namespace ModelosRelatorio {

// The template's path in the body's folder. When the template folder holds a
// different file of that name (a body created before the template changed),
// that one is copied over first.
QString Caminho(const Sessao& sessao, const QString& nome);

// Reads the body's template and renders it over the database it names (the
// body's or the bodies list) with the values given. Throws Erro.
RelatorioGerado Gera(const Sessao& sessao, const QString& nome, const ValoresRelatorio& valores);

// What every report of the body receives: "for_periodo" (bimester/year of the
// key "AAAABB"), "for_orgao" (the body's description) and the years that the
// windows' captions name, from the exercise year: "ano_exercicio",
// "ano_menos1" to "ano_menos4" and "ano_mais1" to "ano_mais9" (the columns of
// the goal statements keep fixed names; their captions follow these).
inline constexpr int AnosAntes = 4;
inline constexpr int AnosDepois = 9;
ValoresRelatorio ValoresPadrao(const Bimestre& periodo, const QString& descricaoOrgao);

} // namespace ModelosRelatorio
