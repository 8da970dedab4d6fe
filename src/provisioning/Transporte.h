#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"

#include <QString>
#include <exception>
#include <functional>

// How the carry-over speaks: a plain box with the program's title, and the error
// box of a context. None: quiet.
struct AvisosTransporte
{
    std::function<void(const QString& texto)> aviso;
    std::function<void(const QString& contexto, const std::exception& erro)> erro;
};

// Carry-over of last year's annex data into a new year's body database: the
// closing values that open the new year in Annexes 03, 05, 06, 16 and 17, and the
// registers of Annexes 13, 25, 26, 27 and 28. Last year's database is attached
// to the new one and only read; everything is written in one transaction, so
// either all of it lands or none of it.

// Copies last year's data from `origem` into `destino` (both full paths).
// `novoOrgaoCriado`: the set-up wizard has created a body's folder in this run
// (the Annex 03 rows then go to the year's first bimester). True when all of it
// was committed; on any failure the error "Erro Importando Dados dos Anexos" told
// to `avisos`, nothing kept, false. The work tables Anexo13Contratos2015 and
// Anexo13Aditivos2015 never outlive its transaction (temporary, dropped before
// the commit), and any that an earlier version left in the target are dropped.
// `aberto`: the program's open period (none: the year's first bimester).
bool ImportaAnoAnterior(const QString& origem, const QString& destino, bool novoOrgaoCriado,
                        const Bimestre& aberto, const AvisosTransporte& avisos);

// Opens the target and keeps it as the carry-over's database (it stays open after
// the carry-over, until the next one). A missing or unreadable file tells the
// reason to `avisos` and answers false.
bool AbreBancoDestino(const QString& arquivo, const AvisosTransporte& avisos);
// The carry-over's target as last opened.
Banco BancoDestino();

// Drops the table from the database file (its own handle, released after). Every
// failure, a missing file or table included, is thrown to the caller.
void ExcluiTabela(const QString& tabela, const QString& arquivo);

// Names of the two work tables of the Annex 13 conversion.
inline const QString TabelaContratosAnterior = QStringLiteral("Anexo13Contratos2015");
inline const QString TabelaAditivosAnterior = QStringLiteral("Anexo13Aditivos2015");
