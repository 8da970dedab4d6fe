#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/ArmazemAnexo25.h"
#include "annexes/registers/CriticasAnexos21e25.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

namespace {

// The box the window shows for a check's own error.
void falhaComCaixa(const QString& contexto, const std::exception& erro)
{
    MostraErro(contexto, erro);
}

const QChar CR(13);

const QString Cabecalho = QStringLiteral("Por favor, Informe corretamente: ") + QChar(13);

// The rows as a window reads them from what was typed: a text that is no date,
// amount or term is none.
QDate dataDe(const QString& t)
{
    return LeData(t).value_or(QDate());
}

Convenio convenio(const QStringList& v)
{
    return {.numeroProcesso = v[0],
            .cnpjRecebedor = v[1],
            .nomeRecebedor = v[2],
            .objeto = v[3],
            .fonteRecurso01 = v[4],
            .valorFonte01 = LeValor(v[5]),
            .inicioVigencia = dataDe(v[6]),
            .terminoVigencia = dataDe(v[7])};
}

AditivoConvenio aditivo(const QString& termo, const QString& objetivo, const QString& valor,
                        const QString& inicio, const QString& termino)
{
    return {.numeroTermo = termo,
            .objetivo = objetivo,
            .valorAditivo = LeValor(valor),
            .inicioVigencia = dataDe(inicio),
            .terminoVigencia = dataDe(termino)};
}

ExecucaoConvenio execucao(const QString& entrega, const QString& executado)
{
    return {.dataEntregaRecurso = dataDe(entrega), .valorExecutado = LeValor(executado)};
}

ConcessaoAnexo25 concessao(const QStringList& v)
{
    return {.numeroProcesso = v[0],
            .orgaoBeneficiado = v[1],
            .objetoSolicitacao = v[2],
            .fundamentoLegal = v[3],
            .nome = v[4],
            .cpf = v[5],
            .dataConcessao = dataDe(v[6]),
            .numeroEmpenho = v[7],
            .valorSuprimento = LeValor(v[8])};
}

PrestacaoContasAnexo25 prestacao(const QString& entrega, const QString& prazo, const QString& valor)
{
    return {.dataEntrega = dataDe(entrega), .dataprazo = LeDigitos(prazo), .valor = LeValor(valor)};
}

} // namespace

class TstCriticasAnexos21e25 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaCriticaDeRegistro(); }
    void cleanup() { terminaTeste(); }

    void validaConvenio_data()
    {
        QTest::addColumn<QStringList>("v");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        const QStringList ok = {QStringLiteral("0001"),       QStringLiteral(" 11222333000181 "),
                                QStringLiteral("Associação"), QStringLiteral("Objeto"),
                                QStringLiteral("100"),        QStringLiteral("1.000,00"),
                                QStringLiteral("01/01/2016"), QStringLiteral("31/12/2016")};
        auto com = [&](int i, const QString& valor) {
            QStringList r = ok;
            r[i] = valor;
            return r;
        };
        QTest::newRow("tudo certo") << ok << true << "";
        QTest::newRow("CNPJ inválido") << com(1, QStringLiteral("11222333000180")) << false
                                       << Cabecalho + QStringLiteral("*CNPJ do Recebedor.") + CR;
        QTest::newRow("valor de letras") << com(5, QStringLiteral("mil")) << false
                                         << Cabecalho + QStringLiteral("*Valor da Fonte 01.") + CR;
        QTest::newRow("valor vazio")
            << com(5, QString()) << false << Cabecalho + QStringLiteral("*Valor da Fonte 01.") + CR;
        QTest::newRow("tudo vazio") << QStringList(8) << false
                                    << Cabecalho + QStringLiteral("*Número do Processo.") + CR +
                                           QStringLiteral("*CNPJ do Recebedor.") + CR +
                                           QStringLiteral("*Nome do Recebedor.") + CR +
                                           QStringLiteral("*Objeto da Formalização.") + CR +
                                           QStringLiteral("*Fonte de Recursos 01.") + CR +
                                           QStringLiteral("*Valor da Fonte 01.") + CR +
                                           QStringLiteral("*Data de Início da Vigência.") + CR +
                                           QStringLiteral("*Data de Término da Vigência.") + CR;
    }

    void validaConvenio()
    {
        QFETCH(QStringList, v);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        const FaltasRegistro f = ValidaConvenioAnexo21(m_sessao.banco, convenio(v), falhaComCaixa);
        QCOMPARE(f.valido, valido);
        QCOMPARE(f.texto, mensagem);
    }

    void validaAditivoEExecucao()
    {
        FaltasRegistro f = ValidaAditivoAnexo21(
            aditivo(QStringLiteral("T-1"), QStringLiteral("Prazo"), QStringLiteral("0"),
                    QStringLiteral("01/01/2016"), QStringLiteral("01/02/2016")),
            falhaComCaixa);
        QVERIFY(f);
        QCOMPARE(f.texto, QString());
        f = ValidaAditivoAnexo21(aditivo(QString(), QStringLiteral(" "), QStringLiteral("x"),
                                         QStringLiteral("32/01/2016"), QString()),
                                 falhaComCaixa);
        QVERIFY(!f);
        QCOMPARE(f.texto, Cabecalho + QStringLiteral("*Número do Termo.") + CR +
                              QStringLiteral("*Objetivo do Aditivo.") + CR +
                              QStringLiteral("*Valor do Aditivo.") + CR +
                              QStringLiteral("*Início da Vigência.") + CR +
                              QStringLiteral("*Término da Vigência.") + CR);
        QVERIFY(ValidaExecucaoAnexo21(execucao(QStringLiteral("10/02/2016"), QStringLiteral("1,5")),
                                      falhaComCaixa));
        f = ValidaExecucaoAnexo21(execucao(QStringLiteral("30/02/2016"), QStringLiteral("abc")),
                                  falhaComCaixa);
        QVERIFY(!f);
        QCOMPARE(f.texto, Cabecalho + QStringLiteral("*Data de Entrega dos Recursos.") + CR +
                              QStringLiteral("*Valor Executado.") + CR);
    }

    void erroDaCriticaNaoEValido()
    {
        FaltasRegistro f;
        {
            TabelaAusente fora(QStringLiteral("UGs_Permitidas"));
            f = ValidaConvenioAnexo21(
                m_sessao.banco,
                convenio({QString(), QStringLiteral("11222333000181"), QStringLiteral("N"),
                          QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("1"),
                          QStringLiteral("01/01/2016"), QStringLiteral("01/01/2016")}),
                falhaComCaixa);
            QVERIFY(!f);
        }
        // The items before the fault stay, without the heading.
        QCOMPARE(f.texto, QStringLiteral("*Número do Processo.") + CR);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Convênios"));
    }

    void validaConcessao()
    {
        FaltasRegistro f = ValidaConcessaoAnexo25(
            concessao({QStringLiteral("S-1"), QStringLiteral("Sec"), QStringLiteral("Material"),
                       QStringLiteral("01"), QStringLiteral("Fulano"),
                       QStringLiteral("529.982.247-25"), QStringLiteral("03/02/2016"),
                       QStringLiteral("45"), QStringLiteral("800,00")}),
            falhaComCaixa);
        QVERIFY(f);
        QCOMPARE(f.texto, QString());
        f = ValidaConcessaoAnexo25(ConcessaoAnexo25{}, falhaComCaixa);
        QVERIFY(!f);
        QCOMPARE(
            f.texto,
            Cabecalho + QStringLiteral("*Número do Processo.") + CR +
                QStringLiteral("*Órgão/Unidade Beneficiada.") + CR +
                QStringLiteral("*Solicitação.") + CR + QStringLiteral("*Fundamento Legal.") + CR +
                QStringLiteral("*Nome do Suprido.") + CR + QStringLiteral("*CPF do Suprido.") + CR +
                QStringLiteral("*Data de Concessão.") + CR + QStringLiteral("*Número do Empenho.") +
                CR + QStringLiteral("*Valor do Suprimento.") + CR);
        f = ValidaConcessaoAnexo25(
            concessao({QStringLiteral("S-1"), QStringLiteral("Sec"), QStringLiteral("Material"),
                       QStringLiteral("01"), QStringLiteral("Fulano"),
                       QStringLiteral("52998224724"), QStringLiteral("03/02/2016"),
                       QStringLiteral("45"), QStringLiteral("800,00")}),
            falhaComCaixa);
        QVERIFY(!f);
        QCOMPARE(f.texto, Cabecalho + QStringLiteral("*CPF do Suprido.") + CR);
    }

    void validaPrestacao_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("tudo certo") << "05/02/2016"
                                    << "30"
                                    << "700,00"
                                    << "";
        QTest::newRow("os três errados")
            << ""
            << "trinta"
            << " "
            << Cabecalho + QStringLiteral("*Data de Entrega dos Recursos.") + CR +
                   QStringLiteral("*Prazo de Aplicação.") + CR +
                   QStringLiteral("*Valor Aplicado.") + CR;
        QTest::newRow("só o prazo")
            << "05/02/2016"
            << ""
            << "1" << Cabecalho + QStringLiteral("*Prazo de Aplicação.") + CR;
    }

    void validaPrestacao()
    {
        QFETCH(QString, data);
        QFETCH(QString, prazo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        const FaltasRegistro f =
            ValidaPrestacaoAnexo25(prestacao(data, prazo, valor), falhaComCaixa);
        QCOMPARE(f.valido, mensagem.isEmpty());
        QCOMPARE(f.texto, mensagem);
    }
};

VADU_TESTE_NUCLEO(TstCriticasAnexos21e25)
#include "tst_criticasanexos21e25.moc"
