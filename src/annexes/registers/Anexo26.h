#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"

#include <QList>
#include <QString>

// Annex 26, the body's bank accounts of one bimester and the persons responsible
// for each. A grid row is an account with one of its entries (an account with two
// persons is two rows; one with no entry, one row without a person). Within a
// bimester an account is one bank, agency and number: the Annex 14 import finds it
// so. Every change is one transaction; nothing here touches a widget.
namespace Anexo26 {

struct LinhaConta
{
    qint64 idConta = 0; // 0: not stored yet
    QString bimestre{};
    QString banco{}; // "001-BANCO DO BRASIL"; its first three characters are the code
    QString agencia{};
    QString conta{};
    QString descricao{};
    QString responsavel{};    // "Nome (documento)"
    qint64 idResponsavel = 0; // the entry; 0: the account has none
    qint64 idPessoa = 0;      // 0: no person
};

inline const QString MsgPreencha = QStringLiteral("Preencha Todos os Campos.");
inline const QString MsgDuplicada = QStringLiteral(
    "Conta Corrente, Agência, Banco e Responsável já cadastrados no bimestre corrente.");
inline const QString MsgBancoInvalido = QStringLiteral("Código do banco Inválido.");
inline const QString MsgSemAnterior =
    QStringLiteral("Não há Registro de Conta Corrente no Bimestre Anterior.");

// The bimester's rows, by account id.
QList<LinhaConta> Lista(const Banco& b, const Bimestre& bimestre);
// "code-name" of the bank whose code is the text's first three characters,
// trimmed; empty when no bank has it.
QString BancoDoCodigo(const Banco& b, const QString& texto);
// The id of the bank of a cell's text ("001-..." or "001"); 0 when none.
qint64 IdBancoDoTexto(const Banco& b, const QString& texto);
// The bimester has the same bank, agency, number and person in another entry
// than the row's own.
bool VerificaChave(const Banco& b, const Bimestre& bimestre, const LinhaConta& linha);
// The refusal of a row before it is written; empty when it may be.
QString Critica(const Banco& b, const Bimestre& bimestre, const LinhaConta& linha, bool nova);
// The id of the bimester's account of the row's bank, agency and number; null when none.
QVariant ContaDoBimestre(const Banco& b, const Bimestre& bimestre, const LinhaConta& linha);
// Stores a new row: the account of the same bank, agency and number when the
// bimester has one (its description stays, and becomes the row's), else a new
// one; then the entry. Fills the ids and the period. Throws ErroBanco, having
// stored nothing.
void Inclui(const Banco& b, const Bimestre& bimestre, LinhaConta& linha);
// The row's person (a first entry when the account had none) and the account's
// description.
void Atualiza(const Banco& b, const Bimestre& bimestre, LinhaConta& linha);
// An imported line: the bimester's account of the same bank, agency and number
// takes the line's description, and its first entry the line's person (the
// holder is replaced); without one, a new account with its entry. Answers whether
// the account was stored. Throws ErroBanco, having stored nothing.
bool GravaImportada(const Banco& b, const Bimestre& bimestre, LinhaConta& linha);
// Deletes the row's entry, and the account with its last one. Refused (the answer
// says why, nothing is deleted) while Annex 14 payments name an account it would delete.
QString Exclui(const Banco& b, const LinhaConta& linha);

// The copy from the latest earlier bimester that has accounts.
struct Copia
{
    QString origem{}; // that bimester; empty: none has accounts
    int contas = 0;
};
// The bimester the copy would read; empty when none.
QString BimestreAnterior(const Banco& b, const Bimestre& bimestre);
// Why the bimester's accounts may not be replaced (Annex 14 payments name them);
// empty when they may.
QString RecusaSubstituicao(const Banco& b, const Bimestre& bimestre);
// Replaces the bimester's accounts and entries by those of the latest earlier
// one, in one transaction: each account once, with all its persons. Refused (a
// non-empty recusa, nothing changed) while Annex 14 payments name an account of
// the bimester.
Copia CopiaAnterior(const Banco& b, const Bimestre& bimestre, QString& recusa);

// --- The current-account lookup ---
struct ContaConsulta
{
    qint64 id = 0;
    QString agencia, conta, banco, descricao;
    // As the Annex 14 payments grid shows the choice: "agency/account-bank".
    QString texto() const { return agencia + u'/' + conta + u'-' + banco; }
};
// The accounts of the bimester and of earlier ones whose bank is known, each
// non-blank filter contained (as typed) in its column.
QList<ContaConsulta> ConsultaContas(const Banco& b, const Bimestre& bimestre,
                                    const QString& descricao, const QString& banco,
                                    const QString& conta);

} // namespace Anexo26
