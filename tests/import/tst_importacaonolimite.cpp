// An import file whose amounts each fit, but whose sum in a column that the annex's
// window totals passes the currency's range, is refused at the line that passes
// it, naming that line and field, in the box and the log; the body database is
// left byte for byte as it was.
#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "import/ImportaGenerico.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CadastrosAnexo14.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>
#include <functional>

namespace {

using Importador = std::function<ImportadorAnexo(const Sessao&)>;

// The largest amount a field of the layout takes: 999.999.999.999,99.
constexpr qint64 Maximo = 99999999999999;
// Lines of that amount whose sum first passes the currency's range.
constexpr int Passa = 923;

QByteArray Cabecalho(const QByteArray& tag)
{
    return (" " + tag).leftJustified(36, ' ').append("P001").leftJustified(160, ' ');
}

QByteArray Valores(const QList<qint64>& v)
{
    QByteArray l;
    for (qint64 x : v)
        l += QByteArray::number(x).rightJustified(14, '0');
    return l;
}

// Revenue: a source of its own for each line, so that every line has a key of its own.
QList<QByteArray> Receitas()
{
    QList<QByteArray> r{Cabecalho("A1R       201604")};
    for (int k = 1; k <= Passa; ++k) {
        const QByteArray fonte = "01001" + QByteArray::number(k).rightJustified(5, '0');
        r << "11" + fonte;
        r << ("2 " + QByteArray("11120200").leftJustified(10, ' ') + Valores({Maximo, 1, 1, 1}) +
              "1" + fonte)
                 .leftJustified(161, ' ');
    }
    return r << "9";
}

// Expenditure: every line of one key, each adding to the same row.
QList<QByteArray> Despesas()
{
    QList<QByteArray> r{Cabecalho("A1D        201604"), "100007Gestão Administrativa",
                        "20000700008Manutenção", "302010000000Secretaria de Administração"};
    for (int k = 1; k <= Passa; ++k)
        r << "4 31901100 010000000002010000000041220000700008" +
                 Valores({Maximo, 120000, 500, 900, 400, 800, 700, 50});
    return r << "9";
}

// Annex 07: the bodies of one power, each with the largest amount cancelled.
QList<QByteArray> RestosAPagar()
{
    QList<QByteArray> r{Cabecalho("A07_201604201604")};
    for (int k = 1; k <= Passa; ++k)
        r << "1 1 " + QByteArray::number(k).rightJustified(14, '0') +
                 QByteArray("Orgao ").append(QByteArray::number(k)).leftJustified(50, ' ') +
                 Valores({0, 0, Maximo, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    return r << "9";
}

// Annex 14: commitments of notes of their own.
QList<QByteArray> Empenhos()
{
    QList<QByteArray> r{Cabecalho("A14_201604201604")};
    for (int k = 1; k <= Passa; ++k)
        r << Empenho(Maximo, "NE" + QByteArray::number(k));
    return r << "9";
}

} // namespace

Q_DECLARE_METATYPE(Importador)

class TesteImportacaoNoLimite : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        PreencheCadastrosAnexo14(banco());
    }
    void cleanupTestCase() { m_programa.reset(); }

    void somaRecusada_data()
    {
        QTest::addColumn<Importador>("importador");
        QTest::addColumn<QList<QByteArray>>("linhas");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<QString>("antes"); // what the period holds before the run
        QTest::newRow("01 receita")
            << Importador([](const Sessao& s) { return ImportadorAnexo01ReceitaDaSessao(s, {}); })
            << Receitas() << "Linha 1847, campo ValorPrevistoInicial (colunas 13 a 26)"
            << QString();
        QTest::newRow("01 despesa") << Importador([](const Sessao& s) {
            return ImportadorAnexo01DespesaDaSessao(s, {}, {});
        }) << Despesas() << "Linha 927, campo ValorDotInicial (colunas 48 a 61)"
                                    << "INSERT INTO Fontes (BimReferencia, "
                                       "FontesGovernoMunicipal_idFontesGovernoMunicipal) SELECT "
                                       "'201604', idFontesGovernoMunicipal FROM "
                                       "FontesGovernoMunicipal";
        QTest::newRow("07") << Importador([](const Sessao& s) { return *ImportadorGenerico(7, s); })
                            << RestosAPagar() << "Linha 924, campo RPPCancelados (colunas 97 a 110)"
                            << QString();
        QTest::newRow("14") << Importador([](const Sessao& s) {
            return ImportadorAnexo14DaSessao(s, {});
        }) << Empenhos() << "Linha 924, campo valor_empenho (colunas 78 a 91)"
                            << QString();
    }
    void somaRecusada()
    {
        QFETCH(Importador, importador);
        QFETCH(QList<QByteArray>, linhas);
        QFETCH(QString, detalhe);
        QFETCH(QString, antes);
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {});
        if (!antes.isEmpty()) banco().executa(antes);
        const QString arquivo =
            EscreveArquivo(m_programa->caminho(QStringLiteral("soma.txt")), linhas);
        const QByteArray bytes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(m_sessao, importador(m_sessao), arquivo, false);
        QVERIFY2(r.situacao == ResultadoImportacao::Situacao::Falhou,
                 qPrintable(LinhasDoLog(r.arquivoLog).join(u'\n')));
        const QString esperado = detalhe + QStringLiteral(": Valor Inválido.");
        QVERIFY2(r.mensagem.endsWith(esperado), qPrintable(r.mensagem));
        QVERIFY2(LinhasDoLog(r.arquivoLog).join(u'\n').contains(esperado),
                 qPrintable(LinhasDoLog(r.arquivoLog).join(u'\n')));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == bytes);
        if (QTest::currentTestFailed()) return;
    }
};

VADU_TESTE_NUCLEO(TesteImportacaoNoLimite)
#include "tst_importacaonolimite.moc"
