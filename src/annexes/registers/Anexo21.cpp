/*
 * Reads, checks and writes the three levels of Annex 21: transfers, and the amendments and
 * executions under them. Reading goes through one shared query builder whose column order the row
 * builders follow by number. A check answers a text, empty when the row may be written, and is
 * kept apart from the write, so the caller runs it first. The writes hand over to the store's
 * global functions; an insert then reads back the id, which later updates and deletes need.
 */
#include "Anexo21.h"

#include "CriticasAnexos21e25.h"
#include "annexes/frames/ValoresRegistro.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "descriptions/ComNomes.h"
#include "platform/Valores.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

#include <optional>

namespace Anexo21 {

namespace {

using Descricao21::Nivel;
using Descricao21::Tabela;

// The id the level's last row took.
qint64 maior(const Banco& b, Nivel n)
{
    // Call it straight after the insert, since the highest id is taken for the new row's. An empty
    // table gives a null maximum and so 0.
    const TabelaAnexo& t = Tabela(n);
    return b.escalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(t.campo(), t.nome)).toLongLong();
}

// A level's rows: the period, the id, then every column in the table's order;
// `filtro` goes after WHERE with "{periodo}" and "{movimento}" for those columns,
// and the rows come in id order.
Consulta linhas(const Banco& b, Nivel n, const QString& filtro, const QVariantList& valores)
{
    const TabelaAnexo& t = Tabela(n);
    // "{movimento}" is the name of the transfer table's key, used for the amendments and
    // executions too, whose tables carry a column of the same name.
    const QString onde =
        ComNomes(filtro, {{QStringLiteral("periodo"), t.periodo},
                          {QStringLiteral("movimento"), Tabela(Nivel::Convenio).campo()}});
    // Fixes the positions the readers below count on: 0 is the period, 1 the id, and the table's
    // own columns start at 2. A column added in the middle of a description shifts the numbers
    // after it.
    return b.consulta(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
            .arg((QStringList{t.periodo, t.campo()} + t.nomes()).join(QStringLiteral(", ")), t.nome,
                 onde, t.campo()),
        valores);
}

std::optional<Moeda> m(const Consulta& c, int i)
{
    // Stays optional, so that an amount not stored need not pass for a stored zero; the sums turn
    // it into zero themselves.
    return ValoresRegistro::ValorGuardado(c.valor(i));
}
DataRegistro d(const Consulta& c, int i)
{
    return DataRegistro::DoCampo(c.valor(i));
}

} // namespace

QString CnpjSemPontos(const QString& cnpj)
{
    const QString t = cnpj.trimmed();
    const QString digitos = FormataCPFCNPJ(t, false);
    // A text the formatter gives nothing for is kept as typed, only trimmed.
    return digitos.isEmpty() ? t : digitos;
}

QString CnpjComPontos(const QString& cnpj)
{
    const QString t = cnpj.trimmed();
    // Length alone decides: 14 characters get the punctuation, while a CNPJ already punctuated has
    // 18 and passes unchanged.
    return t.size() == 14 ? FormataCPFCNPJ(t, true) : t;
}

QList<Convenio> Convenios(const Banco& b, const Bimestre& bimestre, bool anteriores)
{
    // With anteriores the earlier bimesters come too, which relies on the period keys comparing in
    // order of time.
    Consulta c =
        linhas(b, Nivel::Convenio,
               anteriores ? QStringLiteral("{periodo} <= ?") : QStringLiteral("{periodo} = ?"),
               {bimestre.chave()});
    QList<Convenio> r;
    for (; !c.eof(); c.proximo())
        r.append({.numeroProcesso = c.texto(2),
                  .cnpjRecebedor = c.texto(3),
                  .nomeRecebedor = c.texto(4),
                  .objeto = c.texto(5),
                  .fonteRecurso01 = c.texto(6),
                  .valorFonte01 = m(c, 7),
                  .fonteRecurso02 = c.texto(8),
                  .valorFonte02 = m(c, 9),
                  .fonteRecurso03 = c.texto(10),
                  .valorFonte03 = m(c, 11),
                  .inicioVigencia = d(c, 12),
                  .terminoVigencia = d(c, 13),
                  .dataAssinatura = d(c, 14),
                  .dataPublicacao = d(c, 15),
                  .idMovimento = c.inteiro(1),
                  .bimReferencia = c.texto(0)});
    return r;
}

Moeda Total(const Convenio& c)
{
    // Amounts of 100.00, none and 50.00 give 150.00.
    return c.valorFonte01.value_or(Moeda()) + c.valorFonte02.value_or(Moeda()) +
           c.valorFonte03.value_or(Moeda());
}

QString CriticaConvenio(const Banco& b, const Convenio& c, const FalhaCritica& falha)
{
    // Unreadable dates are answered before the store's rules run, so those rules are not asked
    // about a date that could not be read.
    if (ValoresRegistro::TemDataIlegivel(
            {c.inicioVigencia, c.terminoVigencia, c.dataAssinatura, c.dataPublicacao}))
        return ValoresRegistro::MsgDataIlegivel;
    // The result counts as true when nothing is wrong, hence the negation before its text is
    // answered.
    if (const FaltasRegistro f = ValidaConvenioAnexo21(b, c, falha); !f) return f.texto;
    return {};
}

// The leading :: in the body picks the store's function of the same name; without it the lookup
// would find this one as well. The same holds for the update and the delete below.
qint64 InsereConvenio(const Sessao& s, const Convenio& c)
{
    ::InsereConvenio(s, c);
    return maior(s.banco, Nivel::Convenio);
}

void AtualizaConvenio(const Banco& b, const Convenio& c)
{
    ::AtualizaConvenio(b, c.idMovimento, c);
}

void ExcluiConvenio(const Banco& b, qint64 id)
{
    ::ExcluiConvenio(b, QString::number(id));
}

QString Pendencias(const Banco& b, qint64 id)
{
    QString r;
    // Asks for a single row by the child table's second key column, which holds the transfer's id;
    // a null answer means there is none. The period is not part of the test, so a row of another
    // bimester counts too, even though Aditivos() and Execucoes() would not list it.
    const auto tem = [&](Nivel n) {
        const TabelaAnexo& t = Tabela(n);
        return !b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                              .arg(t.nome, t.chaves.value(1)),
                          {id})
                    .isNull();
    };
    // Both notices are joined when both kinds of row exist.
    if (tem(Nivel::Aditivo)) r += AvisoAditivosConvenio;
    if (tem(Nivel::Execucao)) r += AvisoExecucoesConvenio;
    return r;
}

QList<AditivoConvenio> Aditivos(const Banco& b, const Bimestre& bimestre, qint64 idMovimento)
{
    // The transfer's id in each row is taken from the argument, as the positions read below hold
    // the other fields.
    Consulta c = linhas(b, Nivel::Aditivo, QStringLiteral("{movimento} = ? AND {periodo} = ?"),
                        {idMovimento, bimestre.chave()});
    QList<AditivoConvenio> r;
    for (; !c.eof(); c.proximo())
        r.append({.idMovimento = idMovimento,
                  .numeroTermo = c.texto(2),
                  .objetivo = c.texto(3),
                  .valorAditivo = m(c, 4),
                  .inicioVigencia = d(c, 5),
                  .terminoVigencia = d(c, 6),
                  .dataAssinatura = d(c, 7),
                  .dataPublicacao = d(c, 8),
                  .idAditivo = c.inteiro(1),
                  .bimReferencia = c.texto(0)});
    return r;
}

QString CriticaAditivo(AditivoConvenio a, qint64 idMovimento, const FalhaCritica& falha)
{
    // An id of 0 or less means no saved transfer is chosen, and this is answered before the row
    // itself is looked at.
    if (idMovimento <= 0) return MsgSemTransferenciaAditivo;
    if (ValoresRegistro::TemDataIlegivel(
            {a.inicioVigencia, a.terminoVigencia, a.dataAssinatura, a.dataPublicacao}))
        return ValoresRegistro::MsgDataIlegivel;
    // Set before the rules run, so they see the row under its transfer. The row came by value, so
    // the caller's own is untouched.
    a.idMovimento = idMovimento;
    if (const FaltasRegistro f = ValidaAditivoAnexo21(a, falha); !f) return f.texto;
    return {};
}

qint64 InsereAditivo(const Sessao& s, AditivoConvenio a, qint64 idMovimento)
{
    a.idMovimento = idMovimento;
    ::InsereAditivoConvenio(s, a);
    return maior(s.banco, Nivel::Aditivo);
}

// The row is found by the idAditivo it carries, so it must come from Aditivos() or have been given
// the id InsereAditivo() answered.
void AtualizaAditivo(const Banco& b, const AditivoConvenio& a)
{
    ::AtualizaAditivoConvenio(b, a.idAditivo, a);
}

void ExcluiAditivo(const Banco& b, qint64 id)
{
    ::ExcluiAditivoConvenio(b, QString::number(id));
}

QList<ExecucaoConvenio> Execucoes(const Banco& b, const Bimestre& bimestre, qint64 idMovimento)
{
    Consulta c = linhas(b, Nivel::Execucao, QStringLiteral("{movimento} = ? AND {periodo} = ?"),
                        {idMovimento, bimestre.chave()});
    QList<ExecucaoConvenio> r;
    for (; !c.eof(); c.proximo())
        r.append({.idMovimento = idMovimento,
                  .codigoContaEspecifica = c.texto(2),
                  .dataEntregaRecurso = d(c, 3),
                  .valoRepasse = m(c, 4),
                  .recApliFinanceira = m(c, 5),
                  .valorExecutado = m(c, 6),
                  .dataRecSaldo = d(c, 7),
                  .dataPrestContas = d(c, 8),
                  .idExecucao = c.inteiro(1),
                  .bimReferencia = c.texto(0)});
    return r;
}

Moeda Saldo(const ExecucaoConvenio& e)
{
    // 1000.00 passed on plus 50.00 of revenue less 800.00 spent leaves 250.00. Spending above the
    // sum gives a negative balance, which is not cut to zero.
    return e.valoRepasse.value_or(Moeda()) + e.recApliFinanceira.value_or(Moeda()) -
           e.valorExecutado.value_or(Moeda());
}

QString CriticaExecucao(ExecucaoConvenio e, qint64 idMovimento, const FalhaCritica& falha)
{
    // Same order as for an amendment: the transfer, then the dates, then the store's rules.
    if (idMovimento <= 0) return MsgSemTransferenciaExecucao;
    if (ValoresRegistro::TemDataIlegivel({e.dataEntregaRecurso, e.dataRecSaldo, e.dataPrestContas}))
        return ValoresRegistro::MsgDataIlegivel;
    e.idMovimento = idMovimento;
    if (const FaltasRegistro f = ValidaExecucaoAnexo21(e, falha); !f) return f.texto;
    return {};
}

qint64 InsereExecucao(const Sessao& s, ExecucaoConvenio e, qint64 idMovimento)
{
    // The id passed in replaces whatever the row carried, so it is written under the chosen
    // transfer.
    e.idMovimento = idMovimento;
    ::InsereExecucaoConvenio(s, e);
    return maior(s.banco, Nivel::Execucao);
}

void AtualizaExecucao(const Banco& b, const ExecucaoConvenio& e)
{
    ::AtualizaExecucaoConvenio(b, e.idExecucao, e);
}

void ExcluiExecucao(const Banco& b, qint64 id)
{
    ::ExcluiExecucaoConvenio(b, QString::number(id));
}

} // namespace Anexo21
