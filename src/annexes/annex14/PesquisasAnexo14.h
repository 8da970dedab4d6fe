#pragma once

#include <QString>

class Banco;

// The commitment chain's lookups: its code tables and its rows by their keys. Each
// reads the database it is handed at the call, keeps nothing and writes nothing; as the shared
// lookups (store/Pesquisas.h), each answers the value found as text and the empty text when no row
// matches.

// The letters "O", "G", "E" and "R" stand for the codes "1" to "4".
QString RetornaIdTipoEmpenho(const Banco& b, const QString& tipo);
QString RetornaIdRecursoVinculado(const Banco& b, const QString& codigo);
QString RetornaDescricaoRecursoVinculado(const Banco& b, const QString& id);
QString RetornaIdRetencao(const Banco& b, const QString& codigo);
QString RetornaCodigoRetencao(const Banco& b, const QString& id);
QString RetornaIdTipoDocumentoFiscal(const Banco& b, const QString& codigo);
QString RetornaDescricaoTipoProcedimento(const Banco& b, const QString& id);
// A commitment of any bimester, reinforcements (type 4) left out; the note is
// compared without its trailing blanks. A database failure reaches the caller.
QString RetornaIdEmpenho(const Banco& b, const QString& numeroProcesso, const QString& notaEmpenho,
                         qint64 idUnidadeOrcamentaria);
QString RetornaIdLiquidacao(const Banco& b, const QString& idEmpenho,
                            const QString& numeroDocumento);
QString RetornaIdPagamento(const Banco& b, const QString& idLiquidacao,
                           const QString& numeroDocumento);
// The procurement type with that number (trimmed); 0 when the text is no number,
// nothing matches or the database fails.
qint64 RetornaIdTipoProcedimento(const Banco& b, const QString& texto);
