#include "Anexo21.h"

#include "ArmazemAnexo21.h"
#include "CriticasAnexos21e25.h"
#include "annexes/descriptions/ComNomes.h"
#include "annexes/descriptions/DescricaoAnexo21.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Valores.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"

#include <optional>

namespace Anexo21 {

namespace {

template <typename E> QVariant at(const Linha& v, E c) { return v.value(int(c) - 1); }

using ValoresRegistro::Data;
QString texto(const QVariant& v) { return ValoresRegistro::Texto(v); }
std::optional<Moeda> moeda(const QVariant& v) { return ValoresRegistro::Valor(v); }

Moeda ouZero(const QVariant& v)
{
    return moeda(v).value_or(Moeda());
}

void confere(bool ok)
{
    if (!ok) throw FalhaJaMostrada();
}

using Descricao21::Nivel;
using Descricao21::Tabela;

// The id the level's last row took.
qint64 maior(Nivel n)
{
    const TabelaAnexo& t = Tabela(n);
    return Estado().BancoOrgao.escalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(t.campo(), t.nome)).toLongLong();
}

// A level's rows as its grid keeps them: the period, the id, then every column
// in the table's order; `filtro` goes after WHERE with "{periodo}" and
// "{movimento}" for those columns, and the rows come in id order.
Consulta linhas(const Banco& b, Nivel n, const QString& filtro, const QVariantList& valores)
{
    const TabelaAnexo& t = Tabela(n);
    const QString onde = ComNomes(filtro, {{QStringLiteral("periodo"), t.periodo},
                                           {QStringLiteral("movimento"), Tabela(Nivel::Convenio).campo()}});
    return b.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                          .arg((QStringList{t.periodo, t.campo()} + t.nomes()).join(QStringLiteral(", ")), t.nome,
                               onde, t.campo()),
                      valores);
}

Convenio convenio(const Linha& v)
{
    Convenio c;
    c.numeroProcesso = texto(at(v, ColT::Processo));
    c.cnpjRecebedor = CnpjSemPontos(at(v, ColT::Cnpj).toString());
    c.nomeRecebedor = texto(at(v, ColT::Nome));
    c.objeto = texto(at(v, ColT::Objeto));
    c.fonteRecurso01 = texto(at(v, ColT::Fonte1));
    c.valorFonte01 = moeda(at(v, ColT::Valor1));
    c.fonteRecurso02 = texto(at(v, ColT::Fonte2));
    c.valorFonte02 = ouZero(at(v, ColT::Valor2));
    c.fonteRecurso03 = texto(at(v, ColT::Fonte3));
    c.valorFonte03 = ouZero(at(v, ColT::Valor3));
    c.inicioVigencia = Data(at(v, ColT::Inicio));
    c.terminoVigencia = Data(at(v, ColT::Termino));
    c.dataAssinatura = Data(at(v, ColT::Assinatura));
    c.dataPublicacao = Data(at(v, ColT::Publicacao));
    return c;
}

AditivoConvenio aditivo(const Linha& v, qint64 idMovimento)
{
    AditivoConvenio a;
    a.idMovimento = idMovimento;
    a.numeroTermo = texto(at(v, ColA::Termo));
    a.objetivo = texto(at(v, ColA::Objetivo));
    a.valorAditivo = moeda(at(v, ColA::Valor));
    a.inicioVigencia = Data(at(v, ColA::Inicio));
    a.terminoVigencia = Data(at(v, ColA::Termino));
    a.dataAssinatura = Data(at(v, ColA::Assinatura));
    a.dataPublicacao = Data(at(v, ColA::Publicacao));
    return a;
}

ExecucaoConvenio execucao(const Linha& v, qint64 idMovimento)
{
    ExecucaoConvenio e;
    e.idMovimento = idMovimento;
    e.codigoContaEspecifica = texto(at(v, ColE::Conta));
    e.dataEntregaRecurso = Data(at(v, ColE::DataEntrega));
    e.valoRepasse = ouZero(at(v, ColE::Repasse));
    e.recApliFinanceira = ouZero(at(v, ColE::Receita));
    e.valorExecutado = moeda(at(v, ColE::Executado));
    e.dataRecSaldo = Data(at(v, ColE::DataRecolhimento));
    e.dataPrestContas = Data(at(v, ColE::DataPrestacao));
    return e;
}

QVariant d(const Consulta& c, int i) { return ValoresRegistro::DataGuardada(c.valor(i)); }
QVariant m(const Consulta& c, int i) { return ValorDoCampo(TipoValor::Valor, c.valor(i)); }

} // namespace

QString CnpjSemPontos(const QString& cnpj)
{
    const QString t = cnpj.trimmed();
    const QString digitos = FormataCPFCNPJ(t, false);
    return digitos.isEmpty() ? t : digitos;
}

QString CnpjComPontos(const QString& cnpj)
{
    const QString t = cnpj.trimmed();
    return t.size() == 14 ? FormataCPFCNPJ(t, true) : t;
}

QList<Linha> Convenios(const Banco& b, const QString& bimestre, bool anteriores)
{
    Consulta c = linhas(b, Nivel::Convenio,
                        anteriores ? QStringLiteral("{periodo} <= ?") : QStringLiteral("{periodo} = ?"), {bimestre});
    QList<Linha> r;
    for (; !c.eof(); c.proximo()) {
        Linha v{c.texto(0), c.inteiro(1), c.texto(2), CnpjComPontos(c.texto(3)), c.texto(4), c.texto(5),
                c.texto(6), m(c, 7), c.texto(8), m(c, 9), c.texto(10), m(c, 11), QVariant(),
                d(c, 12), d(c, 13), d(c, 14), d(c, 15)};
        v[int(ColT::Total) - 1] = QVariant::fromValue(Total(v));
        r.append(v);
    }
    return r;
}

Moeda Total(const Linha& v)
{
    return ouZero(at(v, ColT::Valor1)) + ouZero(at(v, ColT::Valor2)) + ouZero(at(v, ColT::Valor3));
}

QString CriticaConvenio(const Linha& v)
{
    if (ValoresRegistro::TemDataIlegivel(v, {ColT::Inicio, ColT::Termino, ColT::Assinatura, ColT::Publicacao}))
        return ValoresRegistro::MsgDataIlegivel;
    if (!ValidaConvenioAnexo21(convenio(v))) return Estado().MensagemValidacao;
    return {};
}

qint64 InsereConvenio(const Linha& v)
{
    confere(::InsereConvenio(convenio(v)));
    return maior(Nivel::Convenio);
}

void AtualizaConvenio(const Linha& v)
{
    confere(::AtualizaConvenio(at(v, ColT::Id).toLongLong(), convenio(v)));
}

void ExcluiConvenio(qint64 id)
{
    confere(::ExcluiConvenio(QString::number(id)));
}

QString Pendencias(const Banco& b, qint64 id)
{
    QString r;
    const auto tem = [&](Nivel n) {
        const TabelaAnexo& t = Tabela(n);
        return !b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(t.nome, t.chaves.value(1)), {id})
                    .isNull();
    };
    if (tem(Nivel::Aditivo)) r += AvisoAditivosConvenio;
    if (tem(Nivel::Execucao)) r += AvisoExecucoesConvenio;
    return r;
}

QList<Linha> Aditivos(const Banco& b, const QString& bimestre, qint64 idMovimento)
{
    Consulta c = linhas(b, Nivel::Aditivo, QStringLiteral("{movimento} = ? AND {periodo} = ?"),
                        {idMovimento, bimestre});
    QList<Linha> r;
    for (; !c.eof(); c.proximo())
        r.append({c.texto(0), c.inteiro(1), c.texto(2), c.texto(3), m(c, 4), d(c, 5), d(c, 6), d(c, 7), d(c, 8)});
    return r;
}

QString CriticaAditivo(const Linha& v, qint64 idMovimento)
{
    if (idMovimento <= 0) return MsgSemTransferenciaAditivo;
    if (ValoresRegistro::TemDataIlegivel(v, {ColA::Inicio, ColA::Termino, ColA::Assinatura, ColA::Publicacao}))
        return ValoresRegistro::MsgDataIlegivel;
    if (!ValidaAditivoAnexo21(aditivo(v, idMovimento))) return Estado().MensagemValidacao;
    return {};
}

qint64 InsereAditivo(const Linha& v, qint64 idMovimento)
{
    confere(::InsereAditivoConvenio(aditivo(v, idMovimento)));
    return maior(Nivel::Aditivo);
}

void AtualizaAditivo(const Linha& v)
{
    confere(::AtualizaAditivoConvenio(at(v, ColA::Id).toLongLong(), aditivo(v, 0)));
}

void ExcluiAditivo(qint64 id)
{
    confere(::ExcluiAditivoConvenio(QString::number(id)));
}

QList<Linha> Execucoes(const Banco& b, const QString& bimestre, qint64 idMovimento)
{
    Consulta c = linhas(b, Nivel::Execucao, QStringLiteral("{movimento} = ? AND {periodo} = ?"),
                        {idMovimento, bimestre});
    QList<Linha> r;
    for (; !c.eof(); c.proximo()) {
        Linha v{c.texto(0), c.inteiro(1), c.texto(2), d(c, 3), m(c, 4), m(c, 5), m(c, 6), QVariant(), d(c, 7),
                d(c, 8)};
        v[int(ColE::Saldo) - 1] = QVariant::fromValue(Saldo(v));
        r.append(v);
    }
    return r;
}

Moeda Saldo(const Linha& v)
{
    return ouZero(at(v, ColE::Repasse)) + ouZero(at(v, ColE::Receita)) - ouZero(at(v, ColE::Executado));
}

QString CriticaExecucao(const Linha& v, qint64 idMovimento)
{
    if (idMovimento <= 0) return MsgSemTransferenciaExecucao;
    if (ValoresRegistro::TemDataIlegivel(v, {ColE::DataEntrega, ColE::DataRecolhimento, ColE::DataPrestacao}))
        return ValoresRegistro::MsgDataIlegivel;
    if (!ValidaExecucaoAnexo21(execucao(v, idMovimento))) return Estado().MensagemValidacao;
    return {};
}

qint64 InsereExecucao(const Linha& v, qint64 idMovimento)
{
    confere(::InsereExecucaoConvenio(execucao(v, idMovimento)));
    return maior(Nivel::Execucao);
}

void AtualizaExecucao(const Linha& v)
{
    confere(::AtualizaExecucaoConvenio(at(v, ColE::Id).toLongLong(), execucao(v, 0)));
}

void ExcluiExecucao(qint64 id)
{
    confere(::ExcluiExecucaoConvenio(QString::number(id)));
}

} // namespace Anexo21
