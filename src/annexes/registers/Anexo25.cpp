#include "Anexo25.h"

#include "ArmazemAnexo25.h"
#include "CriticasAnexos21e25.h"
#include "annexes/descriptions/DescricaoAnexo14.h"
#include "annexes/descriptions/DescricaoAnexo25.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"

#include <optional>

namespace Anexo25 {

namespace {

QVariant at(const Linha& v, ColC c) { return v.value(int(c) - 1); }
QVariant at(const Linha& v, ColP c) { return v.value(int(c) - 1); }

QString texto(const QVariant& v) { return ValoresRegistro::Texto(v); }
std::optional<Moeda> moeda(const QVariant& v) { return ValoresRegistro::Valor(v); }

QString semPontos(const QVariant& cpf)
{
    return CpfSemPontos(cpf.toString());
}

ConcessaoAnexo25 concessao(const Linha& v)
{
    ConcessaoAnexo25 c;
    c.numeroProcesso = texto(at(v, ColC::Processo));
    c.orgaoBeneficiado = texto(at(v, ColC::Unidade));
    c.objetoSolicitacao = texto(at(v, ColC::Objeto));
    c.fundamentoLegal = texto(at(v, ColC::Fundamento)).left(2);
    c.nome = texto(at(v, ColC::Nome));
    c.cpf = semPontos(at(v, ColC::Cpf));
    c.matricula = texto(at(v, ColC::Matricula));
    c.funcao = texto(at(v, ColC::Funcao));
    c.dataConcessao = ValoresRegistro::Data(at(v, ColC::Data));
    c.numeroEmpenho = texto(at(v, ColC::Empenho));
    c.valorSuprimento = moeda(at(v, ColC::Valor));
    return c;
}

PrestacaoContasAnexo25 prestacao(const Linha& v)
{
    PrestacaoContasAnexo25 p;
    p.dataEntrega = ValoresRegistro::Data(at(v, ColP::DataEntrega));
    p.dataprazo = ValoresRegistro::Inteiro(at(v, ColP::Prazo));
    p.valor = moeda(at(v, ColP::Valor));
    p.saldoNaoAplicado = moeda(at(v, ColP::Saldo));
    p.dataRecolhimento = ValoresRegistro::Data(at(v, ColP::DataRecolhimento));
    p.dataPrestacao = ValoresRegistro::Data(at(v, ColP::DataPrestacao));
    return p;
}

using Descricao25::Nivel;
using Descricao25::Tabela;

// The id the level's last row took.
qint64 maior(Nivel n)
{
    const TabelaAnexo& t = Tabela(n);
    return Estado().BancoOrgao.escalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(t.campo(), t.nome)).toLongLong();
}

void confere(bool ok)
{
    if (!ok) throw FalhaJaMostrada();
}

// The advance's columns as its grid lists them: id, process, period, then the
// others in the table's order, the legal basis as "code-description".
constexpr int FundamentoLegal = 3;
QString colunasConcessao()
{
    const TabelaAnexo& t = Tabela(Nivel::Concessao);
    QStringList r;
    for (const QString& c : QStringList{t.campo(), t.coluna(0), t.periodo} + t.nomes(1))
        r << (c == t.coluna(FundamentoLegal) ? QStringLiteral("l.codigo || '-' || l.Descricao") : QStringLiteral("m.") + c);
    return r.join(QStringLiteral(", "));
}

} // namespace

QString CpfSemPontos(const QString& cpf)
{
    const QString t = cpf.trimmed();
    const QString digitos = FormataCPFCNPJ(t, false);
    return digitos.isEmpty() ? t : digitos;
}

QList<Linha> Concessoes(const Banco& b, const QString& bimestre, bool anteriores)
{
    const TabelaAnexo& t = Tabela(Nivel::Concessao);
    Consulta c = b.consulta(
        QStringLiteral("SELECT %1 FROM %2 m JOIN %3 l ON l.codigo = m.%4 WHERE m.%5 %6 ? ORDER BY m.%7")
            .arg(colunasConcessao(), t.nome, Descricao25::TabelaBaseLegal(), t.coluna(FundamentoLegal), t.periodo,
                 anteriores ? QStringLiteral("<=") : QStringLiteral("="), t.campo()),
        {bimestre});
    QList<Linha> r;
    for (; !c.eof(); c.proximo())
        r.append({c.inteiro(0), c.texto(1), c.texto(2), c.texto(3), c.texto(4), c.texto(5),
                  c.texto(6), FormataCPFCNPJ(c.texto(7), true), c.texto(8), c.texto(9),
                  ValoresRegistro::DataGuardada(c.valor(10)), c.texto(11),
                  ValorDoCampo(TipoValor::Valor, c.valor(12))});
    return r;
}

QString CriticaConcessao(const Linha& v)
{
    if (ValoresRegistro::TemDataIlegivel(v, {ColC::Data})) return ValoresRegistro::MsgDataIlegivel;
    const ConcessaoAnexo25 c = concessao(v);
    if (!ValidaConcessaoAnexo25(c)) return Estado().MensagemValidacao;
    const Banco& b = Estado().BancoOrgao;
    QString itens;
    if (b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE codigo = ? LIMIT 1")
                      .arg(Descricao25::TabelaBaseLegal()),
                  {c.fundamentoLegal})
            .isNull())
        itens += QStringLiteral("*Fundamento Legal Não Cadastrado.") + QChar(13);
    if (!OrgaoSociedadeAnonima() &&
        b.escalar(ComTabelasAnexo14(QStringLiteral("SELECT 1 FROM {empenho} WHERE {notaEmpenho} = ? LIMIT 1")),
                  {c.numeroEmpenho})
            .isNull())
        itens += QStringLiteral("*Empenho Não Cadastro no Anexo 14.") + QChar(13);
    return itens;
}

qint64 InsereConcessao(const Linha& v)
{
    confere(::InsereConcessao(concessao(v)));
    return maior(Nivel::Concessao);
}

void AtualizaConcessao(const Linha& v)
{
    confere(::AtualizaConcessao(at(v, ColC::Id).toLongLong(), concessao(v)));
}

void ExcluiConcessao(qint64 id)
{
    confere(::ExcluiConcessao(QString::number(id)));
}

QList<Linha> Prestacoes(const Banco& b, qint64 idMovimento)
{
    const TabelaAnexo& t = Tabela(Nivel::Prestacao);
    Consulta c = b.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                .arg((QStringList{t.campo(), t.chaves.value(1), t.periodo} + t.nomes(0, 6))
                                         .join(QStringLiteral(", ")),
                                     t.nome, t.chaves.value(1), t.campo()),
                            {idMovimento});
    QList<Linha> r;
    for (; !c.eof(); c.proximo()) {
        const QVariant entrega = ValoresRegistro::DataGuardada(c.valor(3));
        const QVariant prazo = ValorDoCampo(TipoValor::Inteiro, c.valor(4));
        const QDate limite = DataLimite(entrega, prazo);
        r.append({c.inteiro(0), c.inteiro(1), c.texto(2), entrega, prazo,
                  limite.isValid() ? QVariant(limite) : QVariant(),
                  ValorDoCampo(TipoValor::Valor, c.valor(5)), ValorDoCampo(TipoValor::Valor, c.valor(6)),
                  ValoresRegistro::DataGuardada(c.valor(7)), ValoresRegistro::DataGuardada(c.valor(8))});
    }
    return r;
}

qint64 QuantidadePrestacoes(const Banco& b, qint64 idMovimento)
{
    const TabelaAnexo& t = Tabela(Nivel::Prestacao);
    return b.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(t.nome, t.chaves.value(1)),
                     {idMovimento})
        .toLongLong();
}

QDate DataLimite(const QVariant& entrega, const QVariant& prazo)
{
    const QDate d = ValoresRegistro::Data(entrega);
    if (!d.isValid() || prazo.isNull() || prazo.toLongLong() < 0) return {};
    return d.addDays(prazo.toLongLong());
}

QString CriticaPrestacao(const Linha& v, const QString& processo)
{
    if (processo.trimmed().isEmpty()) return MsgSelecioneConcessao;
    if (ValoresRegistro::TemDataIlegivel(v, {ColP::DataEntrega, ColP::DataRecolhimento, ColP::DataPrestacao}))
        return ValoresRegistro::MsgDataIlegivel;
    if (!ValidaPrestacaoAnexo25(prestacao(v))) return Estado().MensagemValidacao;
    return {};
}

qint64 InserePrestacao(const Linha& v, qint64 idMovimento, const QString& processo)
{
    PrestacaoContasAnexo25 p = prestacao(v);
    p.idMovimento = idMovimento;
    p.numeroProcesso = processo;
    confere(::InserePrestacaoContas(p));
    return maior(Nivel::Prestacao);
}

void AtualizaPrestacao(const Linha& v)
{
    confere(::AtualizaPrestacaoContas(at(v, ColP::Id).toLongLong(), prestacao(v)));
}

void ExcluiPrestacao(qint64 id)
{
    confere(::ExcluiPrestacaoContas(QString::number(id)));
}

} // namespace Anexo25
