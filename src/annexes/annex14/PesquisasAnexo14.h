#pragma once

#include <QString>

class Banco;

// The commitment chain's lookups: its code tables and its rows by their keys. Each
// reads the body database at the call, keeps nothing and writes nothing; as the shared lookups
// (store/Pesquisas.h), each answers the value found as text and the empty text when no row matches.

// The letters "O", "G", "E" and "R" stand for the codes "1" to "4".
QString RetornaIdTipoEmpenho(const QString& tipo);
QString RetornaIdRecursoVinculado(const QString& codigo);
QString RetornaDescricaoRecursoVinculado(const QString& id);
QString RetornaIdRetencao(const QString& codigo);
QString RetornaCodigoRetencao(const QString& id);
QString RetornaIdTipoDocumentoFiscal(const QString& codigo);
QString RetornaDescricaoTipoProcedimento(const QString& id);
// A commitment of any bimester, reinforcements (type 4) left out; the note is
// compared without its trailing blanks. A database failure reaches the caller.
QString RetornaIdEmpenho(const QString& numeroProcesso, const QString& notaEmpenho,
                         qint64 idUnidadeOrcamentaria);
QString RetornaIdLiquidacao(const QString& idEmpenho, const QString& numeroDocumento);
QString RetornaIdPagamento(const QString& idLiquidacao, const QString& numeroDocumento);
// The procurement type with that number (trimmed); 0 when the text is no number,
// nothing matches or the database fails.
qint64 RetornaIdTipoProcedimento(const Banco& b, const QString& texto);
