#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"

#include <QString>
#include <QVariantList>

struct Sessao;

// Lookups between the codes that users, files and reports use and the ids that the
// annex rows store, over the registers every annex shares (an annex's own lookups
// live in its folder). Each reads the database it is handed at the call and keeps
// nothing; none writes. Values always reach the database as bound
// parameters. A lookup answers the value found as text, the empty text when no row
// matches; where several rows match, the first one the database returns wins.
// Unless a lookup says otherwise, a database failure reaches the caller (ErroBanco).
// An id that is blank or not a number finds nothing.
//
// The next made-up document number's failure text (ProximoDocumentoPessoa); the
// windows' form that shows it is in store/ui/CaixasArmazem.h.
inline const QString TextoErroProximoDocumento = QStringLiteral("Erro Carregando Código");

namespace PesquisasBanco {

// The first field of the first row of the statement as text; empty when there is
// none. A database failure reaches the caller.
QString PrimeiroTexto(const Banco& banco, const QString& sql, const QVariantList& parametros);

// The generic lookup. Direction 0: the id column of the first row whose text
// column equals the value. Direction 1: the text column of the first row whose id
// column equals the value, which must read as a number. A blank table name, a
// name that is not a plain identifier, no row and a database failure all answer the
// empty text.
QString BuscaCodigoOuId(const Banco& banco, const QString& valor, const QString& colunaId,
                        const QString& colunaTexto, const QString& tabela, qint16 direcao);

// --- Through the generic lookup: empty also on a database failure ---
// Nature of expenditure, one level each.
QString RetornaIdCategoriaEconomica(const Banco& banco, const QString& codigo);
QString RetornaCodigoCategoriaEconomica(const Banco& banco, const QString& id);
QString RetornaIdGrupoDespesa(const Banco& banco, const QString& codigo);
QString RetornaCodigoGrupoDespesa(const Banco& banco, const QString& id);
QString RetornaIdModalidadeAplicacao(const Banco& banco, const QString& codigo);
QString RetornaCodigoModalidadeAplicacao(const Banco& banco, const QString& id);
QString RetornaIdElementoDespesa(const Banco& banco, const QString& codigo);
QString RetornaCodigoElementoDespesa(const Banco& banco, const QString& id);
QString RetornaIdDesdobramentoDespesa(const Banco& banco, const QString& codigo);
QString RetornaCodigoDesdobramentoDespesa(const Banco& banco, const QString& id);
// Function and subfunction.
QString RetornaIdFuncao(const Banco& banco, const QString& codigo);
QString RetornaCodigoFuncao(const Banco& banco, const QString& id);
QString RetornaIdSubfuncao(const Banco& banco, const QString& codigo);
QString RetornaCodigoSubfuncao(const Banco& banco, const QString& id);
// A project by its code alone, in any bimester and under any programme.
QString RetornaIdProjetoSimples(const Banco& banco, const QString& codigo);
QString RetornaCodigoProjeto(const Banco& banco, const QString& id);
QString RetornaIdOrgaoInstitucional(const Banco& banco, const QString& codigo);
// Components of a municipal source code, and the state register.
QString RetornaIdIdentificadorUso(const Banco& banco, const QString& codigo);
QString RetornaIdGrupoDestinacao(const Banco& banco, const QString& codigo);
QString RetornaIdEspecificacaoFonte(const Banco& banco, const QString& codigo);
QString RetornaIdFonteGovernoEstadual(const Banco& banco, const QString& codigo);
// A person by the document number, deleted persons included; two names, one lookup.
QString RetornaIdPessoa(const Banco& banco, const QString& documento);
QString BuscaIdPessoa(const Banco& banco, const QString& documento);
QString RetornaDocumentoPessoa(const Banco& banco, const QString& idPessoa);
// A bank by its FEBRABAN code.
QString RetornaIdBanco(const Banco& banco, const QString& codigoFebraban);

// --- Lookups with a query of their own ---
QString RetornaIdFonteGovernoMunicipal(const Banco& banco, const QString& codigo);
// The code of the programme a project belongs to.
QString RetornaCodigoProgramaProjeto(const Banco& banco, const QString& idProjeto);
// Every person of the register, those marked deleted included.
qint64 ContarPessoas(const Banco& banco);
// Whether a source of the bimester points at the register row of that code (the
// body's sphere is not consulted).
bool ExisteFonteMunicipal(const Banco& banco, const Bimestre& periodo, const QString& codigo);
bool ExisteFonteEstadual(const Banco& banco, const Bimestre& periodo, const QString& codigo);
// A programme of the bimester by its exact code.
QString RetornaIdPrograma(const Banco& banco, const Bimestre& periodo, const QString& codigo);
// A project of the bimester by a ten-character key: programme code (1-5) and
// project code (6-10), each compared with the stored code padded with zeros to five.
QString RetornaIdProjeto(const Banco& banco, const Bimestre& periodo, const QString& chave);
// A budget unit by its eleven-character code: organ (1-2), unit under it (3-11).
QString RetornaIdUnidadeOrcamentaria(const Banco& banco, const QString& codigo);
QString RetornaNomeUnidadeOrcamentaria(const Banco& banco, const QString& codigo);
// The eleven-character code back from the unit's id.
QString RetornaCodigoUnidadeOrcamentaria(const Banco& banco, const QString& idUnidade);
// The source of funds of the session's bimester with that code, from the register
// of the body's sphere (state for "E", municipal otherwise).
QString RetornaIdFonte(const Sessao& sessao, const QString& codigo);
// The code of a source (idFontes): state register for sphere "E", else municipal.
QString RetornaCodigoFonte(const Sessao& sessao, const QString& idFontes);
// The same, but municipal register for sphere "M", else state.
QString BuscaCodigoFonte(const Sessao& sessao, const QString& idFontes);
// Descriptions of the element (characters 5-6) and sub-element (7-8) of a nature
// code; for the elements 13, 51 and 94 the sub-element is sought under that element.
QString RetornaDescricaoElemento(const Banco& banco, const QString& natureza);
QString RetornaDescricaoDesdobramento(const Banco& banco, const QString& natureza);
// The first person whose name holds the text anywhere; "-1" when none does.
QString BuscaPessoaPorNome(const Banco& banco, const QString& parteNome);
// The next made-up document number (eleven digits) after the prefix ("PF" or
// "PJ"); "00000000001" when none exists. A failure throws.
QString ProximoDocumentoPessoa(const Banco& banco, const QString& prefixo);

} // namespace PesquisasBanco
