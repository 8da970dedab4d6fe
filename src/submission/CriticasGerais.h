#pragma once

#include "annexes/frames/Criticas.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// The general checks of every run, before and after the annex checks. They read
// the open period from the check's session; those that repair the live body database
// do each repair in one transaction.

// Annex rows that name a person missing from the register: one row at most,
// naming the registers concerned.
void VerificaPessoasMovimentos(ContextoCritica& c);
// The warning before the register of more than 10000 persons is cleaned, and its title.
inline const QString AvisoLimpezaPessoas =
    QStringLiteral("Seu cadastro de pessoas possui mais de 10000 pessoas.") + QLatin1Char('\r') +
    QStringLiteral("O sistema irá realizar uma limpeza no cadastro para a geração do arquivo.") +
    QLatin1Char('\r') +
    QStringLiteral("Se necessário importe novamente o arquivo para os próximos bimestres.");
inline const QString TituloAvisoLimpezaPessoas = QStringLiteral("Alerta do Sistema");
// Removes the persons that no table of the body names; `aviso` is told first when
// the register holds more than 10000 persons. Answers how many were removed.
qint64 LimpaPessoasSemUso(const Banco& banco,
                          const std::function<void(const QString&)>& aviso = {});
void limpaPessoas(ContextoCritica& c);
// Re-points the open period's commitments to the open period's source rows;
// for a municipal body removes the unused municipal sources and reports the
// incomplete ones.
void CriticaFontes(ContextoCritica& c);
void CriticaInstitucional(ContextoCritica& c);
// Removes the projects without programme and pads the codes to five
// characters, then reports what is still missing.
void CriticaProgramatica(ContextoCritica& c);
// The responsible persons of the body and of the open period.
void CriticaResponsaveis(ContextoCritica& c);

// The warning of the body check when the database holds another body's data
// (known to tabOrgaos); empty when it may generate. Throws ErroBanco.
QString VerificaOrgao(const Sessao& sessao);
// Why the body cannot generate at all: no settings row, or a body code that
// tabOrgaos does not know. Empty when it can. Throws ErroBanco.
QString ImpedimentoGeracao(const Sessao& sessao);
