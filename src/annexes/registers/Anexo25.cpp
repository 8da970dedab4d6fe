/*
 * Reads, checks and writes the advances of Annex 25 and the accountings that hang from each one.
 * Table and column names come from the annex description, so the SELECTs are put together at run
 * time and their results read by position, which ties each column list to the indexes of its
 * reading loop. The Critica functions answer a refusal text or an empty string, and the writes
 * repeat none of their checks, so a caller has to ask first. Writes are handed to the store's
 * global functions; an insert then reads the new id back from the table.
 */
#include "Anexo25.h"

#include "CriticasAnexos21e25.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/frames/ValoresRegistro.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

#include <optional>

namespace Anexo25 {

namespace {

using Descricao25::Nivel;
using Descricao25::Tabela;

// The id the level's last row took.
qint64 maior(const Banco& b, Nivel n)
{
    // The answer stands for the new row because the callers ask straight after their insert; at
    // another moment it is just the highest id present. MAX over an empty table is null, which
    // becomes 0.
    const TabelaAnexo& t = Tabela(n);
    return b.escalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(t.campo(), t.nome)).toLongLong();
}

// The advance's columns as its grid lists them: id, process, period, then the
// others in the table's order, the legal basis as "code-description".
constexpr int FundamentoLegal = 3;
QString colunasConcessao()
{
    const TabelaAnexo& t = Tabela(Nivel::Concessao);
    QStringList r;
    // Order matters, since Concessoes reads by index: 0 is the id, 1 the process, 2 the period,
    // and the table's columns from the second on start at 3, so its column 3 lands at 5. The
    // prefixes m and l must match the aliases of that query.
    for (const QString& c : QStringList{t.campo(), t.coluna(0), t.periodo} + t.nomes(1))
        r << (c == t.coluna(FundamentoLegal) ? QStringLiteral("l.codigo || '-' || l.Descricao")
                                             : QStringLiteral("m.") + c);
    return r.join(QStringLiteral(", "));
}

} // namespace

// When the formatter gives nothing back, the trimmed text is kept, so what was typed is not lost.
QString CpfSemPontos(const QString& cpf)
{
    const QString t = cpf.trimmed();
    const QString digitos = FormataCPFCNPJ(t, false);
    return digitos.isEmpty() ? t : digitos;
}

QList<ConcessaoAnexo25> Concessoes(const Banco& b, const Bimestre& bimestre, bool anteriores)
{
    const TabelaAnexo& t = Tabela(Nivel::Concessao);
    // The inner join is what leaves out an advance with an unknown legal basis. With anteriores
    // the comparison turns from = into <=, which relies on period keys sorting in time order.
    Consulta c = b.consulta(
        QStringLiteral(
            "SELECT %1 FROM %2 m JOIN %3 l ON l.codigo = m.%4 WHERE m.%5 %6 ? ORDER BY m.%7")
            .arg(colunasConcessao(), t.nome, Descricao25::TabelaBaseLegal(),
                 t.coluna(FundamentoLegal), t.periodo,
                 anteriores ? QStringLiteral("<=") : QStringLiteral("="), t.campo()),
        {bimestre.chave()});
    // The legal basis is cut to its first two characters, the code that CriticaConcessao looks up:
    // "05-Viagem" gives "05". The uncut text stays in textoFundamento.
    QList<ConcessaoAnexo25> r;
    for (; !c.eof(); c.proximo())
        r.append({.numeroProcesso = c.texto(1),
                  .orgaoBeneficiado = c.texto(3),
                  .objetoSolicitacao = c.texto(4),
                  .fundamentoLegal = c.texto(5).trimmed().left(2),
                  .nome = c.texto(6),
                  .cpf = c.texto(7),
                  .matricula = c.texto(8),
                  .funcao = c.texto(9),
                  .dataConcessao = DataRegistro::DoCampo(c.valor(10)),
                  .numeroEmpenho = c.texto(11),
                  .valorSuprimento = ValoresRegistro::ValorGuardado(c.valor(12)),
                  .idMovimento = c.inteiro(0),
                  .bimReferencia = c.texto(2),
                  .textoFundamento = c.texto(5)});
    return r;
}

QString CriticaConcessao(const Banco& b, const QString& codigoOrgao, const ConcessaoAnexo25& c,
                         const FalhaCritica& falha)
{
    if (ValoresRegistro::TemDataIlegivel({c.dataConcessao}))
        return ValoresRegistro::MsgDataIlegivel;
    // A false result carries the faults found, and its text goes back at once: the two table
    // lookups below run just for a row that passed the record check.
    if (const FaltasRegistro f = ValidaConcessaoAnexo25(c, falha); !f) return f.texto;
    // From here refusals add up instead of returning, so a row with both an unknown legal basis
    // and an unknown commitment gets both lines, each closed by a carriage return.
    QString itens;
    if (b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE codigo = ? LIMIT 1")
                      .arg(Descricao25::TabelaBaseLegal()),
                  {c.fundamentoLegal})
            .isNull())
        itens += QStringLiteral("*Fundamento Legal Não Cadastrado.") + QChar(13);
    // The commitment must exist in Annex 14 unless the body is a sociedade anônima; for those the
    // lookup is skipped altogether.
    if (!OrgaoSociedadeAnonima(codigoOrgao) &&
        b.escalar(ComTabelasAnexo14(
                      QStringLiteral("SELECT 1 FROM {empenho} WHERE {notaEmpenho} = ? LIMIT 1")),
                  {c.numeroEmpenho})
            .isNull())
        itens += QStringLiteral("*Empenho Não Cadastro no Anexo 14.") + QChar(13);
    return itens;
}

// The leading :: in the call picks the store's function; without it the name would resolve to this
// one and recurse. The same holds for the other writes that share a name with the store.
qint64 InsereConcessao(const Sessao& s, const ConcessaoAnexo25& c)
{
    ::InsereConcessao(s, c);
    return maior(s.banco, Nivel::Concessao);
}

void AtualizaConcessao(const Banco& b, const ConcessaoAnexo25& c)
{
    ::AtualizaConcessao(b, c.idMovimento, c);
}

void ExcluiConcessao(const Banco& b, qint64 id)
{
    ::ExcluiConcessao(b, QString::number(id));
}

QList<PrestacaoContasAnexo25> Prestacoes(const Banco& b, qint64 idMovimento)
{
    // The second key of the accounting table holds the id of the advance. It is read at position
    // 1, between the row's own id and its period, and the table's first columns follow from
    // position 3.
    const TabelaAnexo& t = Tabela(Nivel::Prestacao);
    Consulta c =
        b.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                       .arg((QStringList{t.campo(), t.chaves.value(1), t.periodo} + t.nomes(0, 6))
                                .join(QStringLiteral(", ")),
                            t.nome, t.chaves.value(1), t.campo()),
                   {idMovimento});
    QList<PrestacaoContasAnexo25> r;
    for (; !c.eof(); c.proximo())
        r.append({.idMovimento = c.inteiro(1),
                  .dataEntrega = DataRegistro::DoCampo(c.valor(3)),
                  .dataprazo = ValoresRegistro::InteiroGuardado(c.valor(4)),
                  .valor = ValoresRegistro::ValorGuardado(c.valor(5)),
                  .saldoNaoAplicado = ValoresRegistro::ValorGuardado(c.valor(6)),
                  .dataRecolhimento = DataRegistro::DoCampo(c.valor(7)),
                  .dataPrestacao = DataRegistro::DoCampo(c.valor(8)),
                  .idPrestacao = c.inteiro(0),
                  .bimReferencia = c.texto(2)});
    return r;
}

qint64 QuantidadePrestacoes(const Banco& b, qint64 idMovimento)
{
    const TabelaAnexo& t = Tabela(Nivel::Prestacao);
    return b
        .escalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(t.nome, t.chaves.value(1)),
            {idMovimento})
        .toLongLong();
}

// A delivery on 10 March with a term of 30 days gives 9 April; a term of 0 gives the delivery day
// itself.
QDate DataLimite(const PrestacaoContasAnexo25& p)
{
    const QDate d = p.dataEntrega.data();
    if (!d.isValid() || !p.dataprazo || *p.dataprazo < 0) return {};
    return d.addDays(*p.dataprazo);
}

QString CriticaPrestacao(const PrestacaoContasAnexo25& p, const QString& processo,
                         const FalhaCritica& falha)
{
    // The chosen advance is tested before the row, because without a process there is nothing to
    // attach the accounting to.
    if (processo.trimmed().isEmpty()) return MsgSelecioneConcessao;
    if (ValoresRegistro::TemDataIlegivel({p.dataEntrega, p.dataRecolhimento, p.dataPrestacao}))
        return ValoresRegistro::MsgDataIlegivel;
    if (const FaltasRegistro f = ValidaPrestacaoAnexo25(p, falha); !f) return f.texto;
    return {};
}

// Changes the caller's row: the link and the process number are set before the write, so they stay
// set even if it throws. The new id is answered and not put into idPrestacao, which
// AtualizaPrestacao uses as its key.
qint64 InserePrestacao(const Sessao& s, PrestacaoContasAnexo25& p, qint64 idMovimento,
                       const QString& processo)
{
    p.idMovimento = idMovimento;
    p.numeroProcesso = processo;
    ::InserePrestacaoContas(s, p);
    return maior(s.banco, Nivel::Prestacao);
}

void AtualizaPrestacao(const Banco& b, const PrestacaoContasAnexo25& p)
{
    ::AtualizaPrestacaoContas(b, p.idPrestacao, p);
}

void ExcluiPrestacao(const Banco& b, qint64 id)
{
    ::ExcluiPrestacaoContas(b, QString::number(id));
}

} // namespace Anexo25
