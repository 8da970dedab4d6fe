/*
 * Checks the validation of programme and revenue-source records, whose functions return the text
 * of the refusal, or an empty string when the record is accepted. Each test seeds the tables by
 * SQL, calls the function with an operation code ("I", "A" or "E") and compares the text exactly,
 * spaces included. The fixture's session supplies the database, period and body, and validaFonte
 * changes the last two as it goes, so its steps depend on their order. Each test also takes a
 * table away to make the check itself fail, and then compares the error box with the returned
 * text.
 */
#include "classification/Fontes.h"
#include "classification/Programatica.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

namespace {

// The box the window shows for a check's own error.
void falhaComCaixa(const QString& contexto, const std::exception& erro)
{
    // Passed to every call, but it runs only when the check itself breaks; an ordinary refusal
    // comes back as text without a box.
    MostraErro(contexto, erro);
}

// Separates the lines of a box, so section(CR, 0, 0) gives the text before the first one.
const QChar CR(13);

} // namespace

// QObject stays first among the bases, as moc requires. The fixture brings banco(), m_sessao and
// the recorded boxes in m_caixas.
class TstCriticasClassificacao : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    // One database serves the whole class, so the tests clear the tables they use, while init()
    // and cleanup() run around each test.
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaCriticaDeRegistro(); }
    void cleanup() { terminaTeste(); }

    void validaPrograma()
    {
        banco().executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaPrograma"));
        // One programme in the open bimester, 201603, and one in the bimester before it.
        banco().executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                                       "(bimestre_referencia, codigo, descricao) VALUES "
                                       "('201603', '0012', 'Educação'), ('201602', '0013', 'X')"));
        QCOMPARE(ValidaProgramaCadastro(m_sessao.banco, m_sessao.periodo, QStringLiteral("I"),
                                        QStringLiteral("0012"), QStringLiteral("Educação"),
                                        falhaComCaixa),
                 QStringLiteral(" Este programa já existe;"));
        // 0013 exists only in 201602, so it is free in 201603: duplicates are looked for within
        // the session's period.
        QCOMPARE(ValidaProgramaCadastro(m_sessao.banco, m_sessao.periodo, QStringLiteral("I"),
                                        QStringLiteral("0013"), QStringLiteral("X"), falhaComCaixa),
                 QString());
        // The code exists, but "E" does not run the duplicate check.
        QCOMPARE(ValidaProgramaCadastro(m_sessao.banco, m_sessao.periodo, QStringLiteral("E"),
                                        QStringLiteral("0012"), QStringLiteral("X"), falhaComCaixa),
                 QString());
        // A code of one blank counts as missing, and both complaints come back joined in one text.
        QCOMPARE(ValidaProgramaCadastro(m_sessao.banco, m_sessao.periodo, QStringLiteral("A"),
                                        QStringLiteral(" "), QString(), falhaComCaixa),
                 QStringLiteral(" Informe o Programa;  Informe a  Descrição; "));

        QString resposta;
        {
            // The table is gone only while this object lives. The block ends before the closing
            // DELETE, which needs the table again.
            TabelaAusente fora(QStringLiteral("ClassificacaoProgramaticaPrograma"));
            resposta =
                ValidaProgramaCadastro(m_sessao.banco, m_sessao.periodo, QStringLiteral("I"),
                                       QStringLiteral("1"), QStringLiteral("X"), falhaComCaixa);
        }
        // Checked first, because with an empty answer the comparison below would accept a box
        // holding the context alone.
        QVERIFY(!resposta.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo01 - Classificação "
                                "Programática. Programa") +
                     resposta);
        banco().executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaPrograma"));
    }

    void validaFonte()
    {
        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        banco().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        // The code is in the municipal register and Fontes holds only the id, so the check has to
        // go from 9991 to 9001 to find the duplicate.
        banco().executa(QStringLiteral("INSERT INTO FontesGovernoMunicipal "
                                       "(idFontesGovernoMunicipal, codigo, descricao) VALUES "
                                       "(9001, '9991', 'Fonte de teste')"));
        banco().executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, "
                                       "FontesGovernoMunicipal_idFontesGovernoMunicipal) VALUES "
                                       "('201603', 9001)"));
        const QString existe = QStringLiteral(" A fonte de recurso já existe.");
        QCOMPARE(ValidaFonteCadastro(m_sessao, QStringLiteral("I"), QStringLiteral("9991"),
                                     QStringLiteral("Fonte"), falhaComCaixa),
                 existe);
        // Fontes has no row for 201604, so the same source is accepted there. The period then goes
        // back to 201603, which the later steps count on.
        m_sessao.periodo = Bimestre(2016, 4);
        QCOMPARE(ValidaFonteCadastro(m_sessao, QStringLiteral("I"), QStringLiteral("9991"),
                                     QStringLiteral("Fonte"), falhaComCaixa),
                 QString());
        m_sessao.periodo = Bimestre(2016, 3);
        QCOMPARE(
            ValidaFonteCadastro(m_sessao, QStringLiteral("I"), QString(), QString(), falhaComCaixa),
            QStringLiteral(" Informe a Fonte de  Recurso;  Informe a  Descrição da Fonte de  "
                           "Recurso; "));

        // Deleting: revenue lines of the open bimester keep the source.
        banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, "
                                       "Codigo_tabReceitaCodigo, FonteRecursos) VALUES "
                                       "('201602', '1112', '9991')"));
        // The only revenue line using 9991 is of 201602, so it does not prevent the deletion in
        // 201603.
        QCOMPARE(ValidaFonteCadastro(m_sessao, QStringLiteral("E"), QStringLiteral("9991"),
                                     QStringLiteral("Fonte"), falhaComCaixa),
                 QString());
        banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, "
                                       "Codigo_tabReceitaCodigo, FonteRecursos) VALUES "
                                       "('201603', '1112', '9991')"));
        // Now a line of 201603 uses the source. The description is left empty as well, which shows
        // that it is required for "E" too and that the complaints add up.
        QCOMPARE(ValidaFonteCadastro(m_sessao, QStringLiteral("E"), QStringLiteral("9991"),
                                     QString(), falhaComCaixa),
                 QStringLiteral(" Informe a  Descrição da Fonte de  Recurso; Impossível excluir, "
                                "fonte já utilizada no cadastro de receita"));

        // A state body's sources are the state register's.
        m_sessao.codigoOrgao = QStringLiteral("G001");
        // The municipal row for 9991 is still in Fontes for 201603, but with a state body it no
        // longer counts as a duplicate.
        QCOMPARE(ValidaFonteCadastro(m_sessao, QStringLiteral("I"), QStringLiteral("9991"),
                                     QStringLiteral("Fonte"), falhaComCaixa),
                 QString());
        // Id 1 is not inserted here: the step relies on the state register of the test database
        // already having it with code 0100000000.
        banco().executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, "
                                       "FontesGovernoEstadual_idFontesGovernoEstadual) VALUES "
                                       "('201603', 1)"));
        // The duplicate is refused for "A" as well as for "I".
        QCOMPARE(ValidaFonteCadastro(m_sessao, QStringLiteral("A"), QStringLiteral("0100000000"),
                                     QStringLiteral("Fonte"), falhaComCaixa),
                 existe);
        // None of the refusals so far has opened a box. This has to come before the next step,
        // which causes one on purpose.
        QCOMPARE(m_caixas->caixas.size(), 0);

        QString resposta;
        {
            // Uses "E", the operation shown above to look at the revenue lines, so the missing
            // table makes the check fail.
            TabelaAusente fora(QStringLiteral("tabReceitaMovimento"));
            resposta = ValidaFonteCadastro(m_sessao, QStringLiteral("E"), QStringLiteral("9991"),
                                           QStringLiteral("Fonte"), falhaComCaixa);
        }
        QVERIFY(!resposta.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo01 - Cadastro de Fonte de "
                                "Recursos. ") +
                     resposta);

        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        banco().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        // Deletes by id, so that only the row this test added leaves the register.
        banco().executa(QStringLiteral(
            "DELETE FROM FontesGovernoMunicipal WHERE idFontesGovernoMunicipal = 9001"));
    }
};

VADU_TESTE_NUCLEO(TstCriticasClassificacao)
#include "tst_criticasclassificacao.moc"
