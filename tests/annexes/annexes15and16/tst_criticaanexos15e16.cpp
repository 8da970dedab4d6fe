#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes15and16/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A15 = QStringLiteral("15 - Despesa com Pessoal");
const QString XV = QStringLiteral("XV - Despesa com Pessoal");
const QString A16 = QStringLiteral("16 - Dívida Cons. Líquida");
const QString Recalcular =
    QStringLiteral("Abrir e gravar o anexo 16 para que seja recalculado o valor.");

QString limite(const char* coluna, const char* linha, const char* formula)
{
    return QStringLiteral(
               "Valor %1 gravado para '%2 ' não confere com o cálculo sobre a RCL. Limite = %3*RCL")
        .arg(QLatin1String(coluna), QString::fromUtf8(linha), QLatin1String(formula));
}

} // namespace

// The checks of Annexes 15 and 16: the rows the windows store for an "A" body
// of the open period (201603) are clean; each case spoils them a little.
class tst_CriticaAnexos15e16 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static void tipoMenu(const char* tipo)
    {
        banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE codigo = ?"),
                        {QString::fromLatin1(tipo), Estado().CodigoOrgao});
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo15Movimento", "tabAnexo16Movimento", "tabAnexo03Movimento"});
        tipoMenu("A");
        m_sessao.anexosHabilitados[3] = 1;
        m_sessao.periodicidadeRGF = QStringLiteral("Q");
        FixaSessao(m_sessao);
        insere("tabAnexo03Movimento", {{"BimReferencia", "201603"},
                                       {"Campo", "3"},
                                       {"AnoMes", "TOT03"},
                                       {"Valor", valor(100000)}});
        const Anexo15::Contexto c{
            Bimestre(2016, 3), QStringLiteral("A"), QStringLiteral("P001"), {}};
        Anexo15::Grava(banco(), c, Anexo15::Carrega(banco(), c));
        const Anexo16::Dados d =
            Anexo16::Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"), QStringLiteral("Q"));
        Anexo16::Grava(banco(), Bimestre(2016, 3), d.valores, QStringLiteral("A"),
                       QStringLiteral("Q"));
    }

    void anexo15_data()
    {
        colunasDosCasos();
        QTest::newRow("outra classificação, uma linha por mais que sejam")
            << QStringList({"INSERT INTO tabAnexo15Movimento (BimReferencia, "
                            "Anexo15_Campos_idAnexo15_campos) VALUES "
                            "('201601', 18), ('201602', 19)"})
            << QStringList(
                   {linha(XV, "Existem movimentos gravados para outra Classificação de Órgão.",
                          "Verificar os campos através de registro de informações.")});
        QTest::newRow("linha não informada")
            << QStringList(
                   {"DELETE FROM tabAnexo15Movimento WHERE Anexo15_Campos_idAnexo15_campos = 5"})
            << QStringList({linha(XV,
                                  "Campo: DESPESAS NÃO COMPUTADAS (§ 1º do art. 19 da LRF) (II), "
                                  "Ordem :5 - campo não "
                                  "foi informado no movimento.",
                                  "Verificar os campos do formulário.")});
        QTest::newRow("RCL um centavo abaixo")
            << QStringList({"UPDATE tabAnexo15Movimento SET liquidadas = 9999900 WHERE "
                            "Anexo15_Campos_idAnexo15_campos = 12"})
            << QStringList(
                   {linha(QStringLiteral("15 - Despesa com Pessoal / III - RCL"),
                          "Valor da RCL gravada (999,99) não confere com o Anexo 3 (1.000,00). ",
                          "Atualizar valor da RCL no Anexo .")});
        QTest::newRow("RCL igual em centavos")
            << QStringList({"UPDATE tabAnexo15Movimento SET liquidadas = 10000040 WHERE "
                            "Anexo15_Campos_idAnexo15_campos = 12"})
            << QStringList();
        QTest::newRow("percentual errado")
            << QStringList({"UPDATE tabAnexo15Movimento SET liquidadas = 5400000 WHERE "
                            "Anexo15_Campos_idAnexo15_campos = 13",
                            "UPDATE tabAnexo15Movimento SET liquidadas = 540100 WHERE "
                            "Anexo15_Campos_idAnexo15_campos = 14"})
            << QStringList({linha(A15, "Percentual da DTP sobre RCL não está correto.",
                                  "Revise valor informado pelo VADU ou revise o valor caso tenha "
                                  "realizado importação "
                                  "dos dados do Anexo 15.")});
        QTest::newRow("percentual igual em centésimos")
            << QStringList({"UPDATE tabAnexo15Movimento SET liquidadas = 5400000 WHERE "
                            "Anexo15_Campos_idAnexo15_campos = 13",
                            "UPDATE tabAnexo15Movimento SET liquidadas = 540040 WHERE "
                            "Anexo15_Campos_idAnexo15_campos = 14"})
            << QStringList();
        // Rounded to two places with halves to the even neighbour, both sides.
        const auto percentual = [](qint64 dtp, qint64 gravado) {
            return QStringList{QStringLiteral("UPDATE tabAnexo15Movimento SET liquidadas = %1 "
                                              "WHERE Anexo15_Campos_idAnexo15_campos = 13")
                                   .arg(dtp),
                               QStringLiteral("UPDATE tabAnexo15Movimento SET liquidadas = %1 "
                                              "WHERE Anexo15_Campos_idAnexo15_campos = 14")
                                   .arg(gravado)};
        };
        const QStringList errado{
            linha(A15, "Percentual da DTP sobre RCL não está correto.",
                  "Revise valor informado pelo VADU ou revise o valor caso tenha realizado "
                  "importação dos dados do Anexo 15.")};
        QTest::newRow("12,125 gravado é 12,12") << percentual(1212000, 121250) << QStringList();
        QTest::newRow("12,135 gravado é 12,14") << percentual(1214000, 121350) << QStringList();
        QTest::newRow("12,125 calculado é 12,12") << percentual(1212500, 121200) << QStringList();
        QTest::newRow("12,125 calculado não é 12,13") << percentual(1212500, 121300) << errado;
        QTest::newRow("sem linhas no período: uma por linha e nada mais")
            << QStringList(
                   {"DELETE FROM tabAnexo15Movimento WHERE Anexo15_Campos_idAnexo15_campos <> 12"})
            << QStringList();
    }
    void anexo15()
    {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        for (const QString& s : sql)
            banco().executa(s);
        const QStringList r = roda(Critica15);
        if (QString::fromUtf8(QTest::currentDataTag()).startsWith(QStringLiteral("sem linhas"))) {
            QCOMPARE(r.size(), 16);
            QVERIFY(r.last().contains(QStringLiteral("Ordem :17 - campo não foi informado")));
            return;
        }
        QCOMPARE(r, linhas);
    }

    // A consortium body compares no RCL; a member body's consortium blocks are its own.
    void anexo15Consorcios()
    {
        banco().executa(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('CONSORCIO')"));
        QVERIFY(Anexo15::AdicionaConsorcio(banco(), Bimestre(2016, 3), banco().ultimoId()));
        QCOMPARE(roda(Critica15), QStringList());
        tipoMenu("M");
        QVERIFY(roda(Critica15).contains(
            linha(XV, "Existem movimentos gravados para outra Classificação de Órgão.",
                  "Verificar os campos através de registro de informações.")));
    }

    void anexo16_data()
    {
        colunasDosCasos();
        QTest::newRow("campo fora do catálogo")
            << QStringList(
                   {"INSERT INTO tabAnexo16Movimento (BimReferencia, Campo) VALUES ('201603', 99)"})
            << QStringList({campoInvalido(A16, 99)});
        QTest::newRow("limite um centavo acima")
            << QStringList({"UPDATE tabAnexo16Movimento SET SaldoAte1Quad = SaldoAte1Quad + 100 "
                            "WHERE Campo = 16"})
            << QStringList(
                   {linha(A16,
                          limite("Saldo1Q", "LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL",
                                 "PercSenado"),
                          Recalcular)});
        QTest::newRow("alerta do segundo quadrimestre")
            << QStringList({"UPDATE tabAnexo16Movimento SET SaldoAte2Quad = 1 WHERE Campo = 17"})
            << QStringList({linha(A16, limite("Saldo2Q", "LIMITE DE ALERTA", "PercAlerta"),
                                  QLatin1Char(' ') + Recalcular)});
        QTest::newRow("terceiro quadrimestre zerado antes do sexto bimestre")
            << QStringList({"UPDATE tabAnexo16Movimento SET SaldoAte3Quad = 5"}) << QStringList();
    }
    void anexo16()
    {
        confere(Critica16);
        QCOMPARE(conta("SELECT COUNT(*) FROM tabAnexo16Movimento WHERE BimReferencia = '201603' "
                       "AND SaldoAte3Quad <> 0"),
                 0);
    }

    // A period without rows gets its 45 zero lines and nothing to report; the
    // alert factor of another menu type reports line 17.
    void anexo16Completa()
    {
        banco().executa(QStringLiteral("DELETE FROM tabAnexo16Movimento"));
        QCOMPARE(roda(Critica16), QStringList());
        QCOMPARE(conta("SELECT COUNT(*) FROM tabAnexo16Movimento WHERE BimReferencia = '201603'"),
                 45);
        banco().executa(QStringLiteral(
            "UPDATE tabAnexo16Movimento SET SaldoExercAnt = 10000000, SaldoAte1Quad = "
            "10000000, SaldoAte2Quad = 10000000 WHERE Campo = 13"));
        banco().executa(QStringLiteral(
            "UPDATE tabAnexo16Movimento SET SaldoExercAnt = 12000000, SaldoAte1Quad = "
            "12000000, SaldoAte2Quad = 12000000 WHERE Campo = 16"));
        banco().executa(QStringLiteral(
            "UPDATE tabAnexo16Movimento SET SaldoExercAnt = 10800000, SaldoAte1Quad = "
            "10800000, SaldoAte2Quad = 10800000 WHERE Campo = 17"));
        QCOMPARE(roda(Critica16), QStringList());
        tipoMenu("M");
        QCOMPARE(roda(Critica16).size(), 3);
    }

private:
    static qint64 conta(const char* sql)
    {
        return banco().escalar(QString::fromUtf8(sql)).toLongLong();
    }
};

VADU_TESTE_JANELAS(tst_CriticaAnexos15e16)
#include "tst_criticaanexos15e16.moc"
