#include "annexes/annex13/CriticasAnexo13.h"
#include "platform/Mensagens.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

namespace {

const QChar CR(13);

// The box the window shows for a check's own error.
void falhaComCaixa(const QString& contexto, const std::exception& erro)
{
    MostraErro(contexto, erro);
}

// A contract row whose every field passes, with one changed.
QStringList contratoValido(int campo = -1, const QString& valor = {})
{
    // The order is that of the validator's parameters, and cases change fields by index: 0 action,
    // 1 process, 2 receipt, 4 value, 5 to 8 the dates of start, end, signature and publication, 9
    // the contract's id and 10 its number.
    QStringList v = {QStringLiteral("I"),
                     QStringLiteral("0010/2016"),
                     QString(),
                     QStringLiteral("C-1"),
                     QStringLiteral("1.000,00"),
                     QStringLiteral("01/01/2016"),
                     QStringLiteral("31/12/2016"),
                     QStringLiteral("01/01/2016"),
                     QStringLiteral("02/01/2016"),
                     QStringLiteral("1"),
                     QString()};
    // The default -1 changes nothing; an index without a value empties that field.
    if (campo >= 0) v[campo] = valor;
    return v;
}

QString chamaValidaContrato(const QStringList& v)
{
    // The list must hold all eleven fields, as each is read by its index.
    return ValidaContratoAnexo13(banco(), falhaComCaixa, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                 v[7], v[8], v[9], v[10]);
}

} // namespace

class TstCriticasAnexo13 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaCriticaDeRegistro(); }
    void cleanup() { terminaTeste(); }

    void validaLicitacao()
    {
        // Thirteen empty fields still pass under I, so here only the action is judged. A missing
        // code and an unknown one have different messages.
        QCOMPARE(ValidaLicitacaoAnexo13(QStringLiteral("I"), falhaComCaixa, QStringList(13)),
                 QString());
        QCOMPARE(ValidaLicitacaoAnexo13(QString(), falhaComCaixa, QStringList(13)),
                 QStringLiteral("Informe a Ação, é obrigatório informar."));
        QCOMPARE(ValidaLicitacaoAnexo13(QStringLiteral("Z"), falhaComCaixa),
                 QStringLiteral("Código da Ação inválida, verifique a passagem de código."));
    }

    void validaContrato_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("resposta");
        QTest::newRow("tudo certo, recibo vazio") << contratoValido() << "";
        QTest::newRow("A como I") << contratoValido(0, QStringLiteral("A")) << "";
        QTest::newRow("sem processo") << contratoValido(1, QStringLiteral(" "))
                                      << QStringLiteral("* Numero Processo Despesa não informado ");
        // Each failed test replaces the message before it, so with fields 1 and 8 both empty only
        // the publication date is named. The lambda is there because contratoValido changes a
        // single field.
        QTest::newRow("sem processo e sem publicação: só a última") << [] {
            QStringList v = contratoValido(1, QString());
            v[8] = QString();
            return v;
        }() << QStringLiteral("* Data de Publicacao não informado ou formato inválido ");
        QTest::newRow("valor vazio")
            << contratoValido(4, QString()) << QStringLiteral("* Valor Contrato não informado ");
        // The date is well formed, but the year 1899 is refused with the same text as a missing
        // date.
        QTest::newRow("início em 1899")
            << contratoValido(5, QStringLiteral("01/01/1899"))
            << QStringLiteral("* Data de Inicio Vigencia não informado ou formato inválido ");
        QTest::newRow("término 31 de fevereiro")
            << contratoValido(6, QStringLiteral("31/02/2016"))
            << QStringLiteral("* Data de Termino Vigencia não informado ou formato inválido ");
        QTest::newRow("assinatura vazia")
            << contratoValido(7, QString())
            << QStringLiteral("* Data de Assinatura não informado ou formato inválido");
        // Every field is empty too, yet the answer is about the code alone: an unknown action ends
        // the validation before the fields.
        QTest::newRow("código inválido não testa campos")
            << QStringList{QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}
            << QStringLiteral("Código da Ação inválida, verifique a passagem de código.");
        // The trimmed code is valid, but only an exact "I" or "A" tests the fields.
        QTest::newRow("I com brancos não testa os campos") << [] {
            QStringList v = contratoValido(0, QStringLiteral(" I "));
            v[1] = QString();
            return v;
        }() << QString();
    }

    void validaContrato()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, resposta);
        QCOMPARE(chamaValidaContrato(valores), resposta);
    }

    void excluiContrato()
    {
        // The delete check reads this table, so a leftover amendment of contract 5 would spoil the
        // first answer.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo13Aditivos"));
        const QStringList vazio = {QStringLiteral("E"), {}, {}, {}, {}, {}, {}, {}, {}};
        // A delete passes the fields empty, since only the id decides; the number C-1 comes last.
        auto exclui = [&](const QString& id) {
            return ValidaContratoAnexo13(banco(), falhaComCaixa, vazio[0], {}, {}, {}, {}, {}, {},
                                         {}, {}, id, QStringLiteral("C-1"));
        };
        QCOMPARE(exclui(QStringLiteral("5")), QString());
        banco().executa(QStringLiteral("INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia) "
                                       "VALUES (5, '201601')"));
        QCOMPARE(exclui(QStringLiteral("5")),
                 QStringLiteral(" Não é possível excluir contrato,Existe(m) Aditivo(s) "
                                "Relacionado(s)"));
        // The amendment belongs to contract 5, so 6 may go, and an empty id is accepted as well.
        QCOMPARE(exclui(QStringLiteral("6")), QString());
        QCOMPARE(exclui(QString()), QString());
        // A refusal travels only in the answer; the handler is not called for it.
        QCOMPARE(m_caixas->caixas.size(), 0);

        // A failing lookup answers the fault, never "valid".
        QString resposta;
        {
            // The table is away only inside this block, because the DELETE at the end needs it
            // again; the answer is declared outside so that it outlives the block.
            TabelaAusente fora(QStringLiteral("tabAnexo13Aditivos"));
            resposta = exclui(QStringLiteral("5"));
        }
        QVERIFY(!resposta.isEmpty());
        QCOMPARE(m_caixas->caixas.size(), 1);
        // The first part of the box, up to the carriage return, is the validator's context
        // followed by the very text it answered.
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo13 ") + resposta);
        banco().executa(QStringLiteral("DELETE FROM tabAnexo13Aditivos"));
    }
};

VADU_TESTE_NUCLEO(TstCriticasAnexo13)
#include "tst_criticasanexo13.moc"
