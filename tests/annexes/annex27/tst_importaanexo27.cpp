// The Annex 27 file: lines in, rows or log lines out; the five replace questions
// inside the run; a failing file leaves the database byte for byte as it was.
#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "platform/Mensagens.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// The importer as the window makes it: the session at hand and the window's error box.
ImportadorAnexo ImportadorPessoal27(const Sessao& s)
{
    // Errors the importer reports go to the same message box as in the window; the cases read the
    // shown texts back through textos().
    return ImportadorAnexo27DaSessao(s, [](const QString& contexto) { MostraErro(contexto); });
}

// The window's replace questions and its box of stored data that cannot be looked for.
bool PerguntaDaJanela(const QString& texto)
{
    // Only an explicit Yes counts as consent; with another answer the stored rows stay.
    return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) == Resposta::Sim;
}
void FalhaDaJanela(const QString& texto)
{
    MostraErro(texto);
}

// Builds the 160-character header by position: a blank, the tag at offset 1, the period at 11 and
// the body's code at 36. The tag is padded to 10 but not cut, so a longer one would shift the
// period; "A27_201603" fills the field exactly.
QByteArray Cabecalho(const QByteArray& tag = "A27", const QByteArray& orgao = "P001")
{
    QByteArray h = " " + tag.leftJustified(10, ' ') + "201603";
    return (h.leftJustified(36, ' ') + orgao).leftJustified(160, ' ');
}

// Post line: code at offset 1, description at 11, type at 71. The type is passed with its blanks,
// because "1 " and " 1" are treated differently.
QByteArray Cargo(const QByteArray& cod, const QByteArray& desc, const QByteArray& tipo)
{
    return "2" + cod.leftJustified(10, ' ') + desc.leftJustified(60, ' ') + tipo;
}
// Serves places and levels, which differ in the width of the code: 4 characters for type '4',
// otherwise 10, so the description starts at offset 5 or 11.
QByteArray Codigo(char tipo, const QByteArray& cod, const QByteArray& desc)
{
    return QByteArray(1, tipo) + cod.leftJustified(tipo == '4' ? 4 : 10, ' ') + desc;
}
// Person line: CPF at offset 2, name at 17, identity at 77, voter title at 92, birth date at 107,
// then sex and the two digits of schooling. A field too long for its width would push all later
// ones out of place.
QByteArray Pessoa(const QByteArray& cpf, const QByteArray& nome,
                  const QByteArray& nascimento = "05/03/1980")
{
    return ("7 " + cpf.leftJustified(14, ' ') + " " + nome.leftJustified(60, ' ') +
            QByteArray("RG1").leftJustified(15, ' ') + QByteArray("T1").leftJustified(15, ' ') +
            nascimento.leftJustified(10, ' ') + "F01");
}
// Payroll line: CPF at offset 2, registration at 17, link at 27, situation at 29, post at 30,
// level at 40, place at 44, form of entry at 54, admission at 56, leave code at 66, leave date at
// 68, amounts from 78. The leave code and the leave date are left blank.
QByteArray Folha(const QByteArray& cpf, const QByteArray& matricula,
                 const QByteArray& admissao = "01/02/2010", char situacao = '1',
                 const QByteArray& cargo = "C1")
{
    QByteArray l = "8 " + cpf.leftJustified(14, ' ') + " " + matricula.leftJustified(10, ' ') +
                   "01" + situacao + cargo.leftJustified(10, ' ') + "0001" +
                   QByteArray("L1").leftJustified(10, ' ') + "01" +
                   admissao.leftJustified(10, ' ') + "  " + QByteArray().leftJustified(10, ' ');
    // Five amounts of 14 digits, padded with zeros. The first, 56780, is found in the table as
    // 5678000, a hundred times the number in the file.
    for (qint64 v : {56780, 0, 100, 0, 5})
        l += QByteArray::number(v).rightJustified(14, '0');
    return l;
}

// The first CPF is written with its punctuation and fills the 14 positions; the second has digits
// only. Both are stored just as the file writes them, so a payroll line must write the CPF as the
// person line did to find it.
const QByteArray Cpf1 = "529.982.247-25";
const QByteArray Cpf2 = "11144477735";

} // namespace

class TesteImportaAnexo27 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes, const QByteArray& tag = "A27",
                    bool fim = true)
    {
        QList<QByteArray> l{Cabecalho(tag)};
        l << detalhes;
        if (fim) l << "9";
        return EscreveArquivo(m_programa->caminho(QStringLiteral("a27.txt")), l);
    }
    static QString tudo(const char* sql)
    {
        // Returns the first value as text; NULL becomes an empty string. In the queries below a
        // NULL in a || chain makes the whole chain NULL, and GROUP_CONCAT drops it: a column that
        // may be NULL needs COALESCE, or its row silently disappears from the comparison.
        return banco().escalar(QString::fromUtf8(sql)).toString();
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo27Cargo", "tabAnexo27Lotacao", "tabAnexo27NivelFuncional",
                 "tabAnexo27Pessoal", "tabAnexo27Movimento"});
        // Logs left by another case have to go: falhaAoLerLinha asserts that no log exists, and
        // linhas compares the whole content.
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("FUNDEF*.LOG"));
    }

    // The header: a tag that begins with A27, in any case, with blanks before it.
    void cabecalho_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("orgao");
        QTest::addColumn<QString>("erro");
        // An empty expected error means that the header is accepted.
        QTest::newRow("A27") << QByteArray("A27_201603") << QByteArray("P001") << QString();
        // The builder puts its own blank first, so the tag has three blanks before it. The body's
        // code in lower case is accepted as well.
        QTest::newRow("minúsculas após brancos")
            << QByteArray("  a27") << QByteArray("p001") << QString();
        QTest::newRow("outra tag")
            << QByteArray("A14_201603") << QByteArray("P001")
            << QStringLiteral("O Arquivo selecionado não contém dados de pessoal.");
        QTest::newRow("outro órgão") << QByteArray("A27") << QByteArray("P002") << MensagemOrgao;
    }
    void cabecalho()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, orgao);
        QFETCH(QString, erro);
        const QString c = EscreveArquivo(m_programa->caminho(QStringLiteral("c.txt")),
                                         {Cabecalho(tag, orgao), "9"});
        QCOMPARE(VerificaArquivo(m_sessao, c, ImportadorPessoal27(m_sessao)).erro, erro);
    }

    // Every record type into its table; the log lines of the refused ones.
    void linhas()
    {
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorPessoal27(m_sessao),
                    escreve({Cargo("C1", "Professor", "1 "), Cargo("C2", "Outro", " 1"),
                             Cargo("", "Sem código", "01"), Codigo('3', "L1", "Escola d'Água"),
                             Codigo('4', "0001", "Nível d'um"), Pessoa(Cpf1, "Ana d'Arc"),
                             Pessoa(Cpf1, "Outra"), Pessoa("11111111111", "Igual"),
                             Folha(Cpf1, "M1"), Folha(Cpf2, "M2"),
                             Pessoa(Cpf2, "Bia", "31/02/1980"), Folha(Cpf2, "M2", "32/01/2010"),
                             Folha(Cpf2, "M3", "01/01/2011", '4', "C9"), "5 qualquer"}),
                    false);
        QVERIFY(r.houveErro);
        // Type "1 " is completed to 01, while " 1" is refused as invalid. The post without a code
        // is refused too, so C1 alone remains.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Codigo || ':' || CodTipoCargo) FROM tabAnexo27Cargo"),
                 QStringLiteral("C1:01"));
        // Apostrophes are treated by record type: a place keeps them, a level gets a backtick and
        // a person's name an acute accent.
        QCOMPARE(tudo("SELECT Descricao FROM tabAnexo27Lotacao"), QStringLiteral("Escola d'Água"));
        QCOMPARE(tudo("SELECT Descricao FROM tabAnexo27NivelFuncional"),
                 QStringLiteral("Nível d`um"));
        // The impossible birth date 31/02/1980 does not cost the person: the date is stored as
        // NULL, shown here as "-". A bad admission date, in contrast, refuses the payroll line.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(CPF || ':' || Nome || ':' || COALESCE(DataNascimento, "
                      "'-')) FROM "
                      "tabAnexo27Pessoal"),
                 QStringLiteral("529.982.247-25:Ana d´Arc:1980-03-05,11144477735:Bia:-"));
        // M3 comes in with situation 4 and the unknown post C9, both stored as empty text; were
        // they NULL, the row would be missing from this string. It gets id 2, so refused lines use
        // up no number.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(idAnexo27 || ':' || matricula || ':' || "
                      "situacaoFuncional || ':' || "
                      "CodCargo || ':' || vencimentoBase || ':' || IRRF) FROM tabAnexo27Movimento"),
                 QStringLiteral("1:M1:1:C1:5678000:0,2:M3:::5678000:0"));
        const QStringList log = LinhasDoLog(r.arquivoLog);
        QCOMPARE(log,
                 QStringList(
                     {" - Arquivo : Importação para FUNDEB -  - Erro : Código do Tipo Cargo "
                      "Inválido :  Linha 3",
                      " - Arquivo : Importação para FUNDEB -  - Erro : Código do Cargo em Branco : "
                      " Linha 4",
                      " - Arquivo : Importação para FUNDEB -  - Erro : CPF = 529.982.247-25 Já "
                      "Cadastrado :  "
                      "Linha 8",
                      " - Arquivo : Importação para FUNDEB -  - Erro : CPF = 11111111111 Inválido "
                      ":  Linha 9",
                      " - Arquivo : Importação para FUNDEB -  - Erro : CPF = 11144477735 Não "
                      "Cadastrado em "
                      "Pessoal:  Linha 11",
                      " - Arquivo : Importação para FUNDEB -  - Erro : Data Inválida:  Linha 13"}));
    }

    // Staff never on leave leave the leave code blank: it is stored unset, and
    // an unknown code stays blank text, which the check names.
    void formaAfastamentoEmBrancoFicaSemCodigo()
    {
        // Offset 66 is the leave code: 2+14+1+10 up to the registration, 2+1+10+4+10+2 up to the
        // form of entry, then 10 of the admission date.
        QByteArray desconhecida = Folha(Cpf1, "M2");
        desconhecida.replace(66, 2, "ZZ");
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorPessoal27(m_sessao),
                    escreve({Cargo("C1", "Professor", "01"), Codigo('3', "L1", "Escola"),
                             Codigo('4', "0001", "Nível"), Pessoa(Cpf1, "Ana"), Folha(Cpf1, "M1"),
                             desconhecida}),
                    true);
        // An unknown leave code is no error of the import; the line is stored and nothing is
        // flagged.
        QVERIFY(!r.houveErro);
        // COALESCE replaces NULL but not empty text, which is how the two rows can be told apart.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(matricula || ':' || COALESCE(CodFormaAfastamento, "
                      "'nulo')) FROM "
                      "tabAnexo27Movimento"),
                 QStringLiteral("M1:nulo,M2:"));
    }

    // The five questions, each table on its own; a No keeps that table's rows.
    void perguntasDeSubstituicao()
    {
        // Stores a place and a level first, so that there is something to replace.
        QVERIFY(!Importa(m_sessao, ImportadorPessoal27(m_sessao),
                         escreve({Codigo('3', "L1", "A"), Codigo('4', "0001", "B")}), false)
                     .houveErro);
        // The header carries no "R", so the answer true comes from the rows already stored.
        QVERIFY(PerguntaSubstituicao(m_sessao, ImportadorPessoal27(m_sessao),
                                     QString::fromLatin1(Cabecalho()), FalhaDaJanela));
        // The answers are queued before the run, since the boxes open while it is working. The
        // single Yes is fourth and hits the places; the fifth question is about the levels.
        for (Resposta r :
             {Resposta::Nao, Resposta::Nao, Resposta::Nao, Resposta::Sim, Resposta::Nao})
            m_caixas->responde(r);
        QVERIFY(!Importa(m_sessao, ImportadorPessoal27(m_sessao),
                         escreve({Codigo('3', "L2", "C"), Codigo('4', "0002", "D")}), true, {},
                         PerguntaDaJanela)
                     .houveErro);
        // Exactly five boxes, so the question whether to ask showed none of its own.
        QCOMPARE(textos().size(), 5);
        QCOMPARE(
            textos().at(1),
            QStringLiteral("Deseja substituir todos os registros Bimestral do Cad. de Pessoal ?"));
        // Yes removed L1 before L2 came in; No kept 0001 beside the new 0002.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Codigo) FROM tabAnexo27Lotacao"), QStringLiteral("L2"));
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Codigo) FROM tabAnexo27NivelFuncional"),
                 QStringLiteral("0001,0002"));
    }

    // A table the stored-data question cannot read: the error box, and the run
    // asks only when the header carries "R".
    void falhaAoVerificarMovimento_data()
    {
        QTest::addColumn<QByteArray>("substitui");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("sem R") << QByteArray("A27") << false;
        QTest::newRow("com R") << QByteArray("A27R") << true;
    }
    void falhaAoVerificarMovimento()
    {
        QFETCH(QByteArray, substitui);
        QFETCH(bool, pergunta);
        // Renaming the table makes the query on it fail without damaging any data.
        banco().executa(
            QStringLiteral("ALTER TABLE tabAnexo27Lotacao RENAME TO tabAnexo27LotacaoFora"));
        // A failed QCOMPARE returns from the function at once. The guard renames the table back
        // even then; otherwise every later case would miss it.
        const auto volta = qScopeGuard([] {
            banco().executa(
                QStringLiteral("ALTER TABLE tabAnexo27LotacaoFora RENAME TO tabAnexo27Lotacao"));
        });
        // When the tables cannot be examined the header alone decides: false without "R", true
        // with it.
        QCOMPARE(PerguntaSubstituicao(m_sessao, ImportadorPessoal27(m_sessao),
                                      QString::fromLatin1(Cabecalho(substitui)), FalhaDaJanela),
                 pergunta);
        // One box, although several tables are examined. The text after the carriage return is
        // left open by comparing just the beginning.
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().first().startsWith(
            QStringLiteral("Erro ao verificar exitência de Movimento.\r")));
    }

    // A line whose lookup the database refuses: the error box, no log line, and
    // the run goes on with the next line.
    void falhaAoLerLinha()
    {
        // The lookup of the post type needs this table and the place line does not, so one line
        // fails and the next can still be stored.
        banco().executa(
            QStringLiteral("ALTER TABLE tabAnexo27TipoCargo RENAME TO tabAnexo27TipoCargoFora"));
        const auto volta = qScopeGuard([] {
            banco().executa(QStringLiteral(
                "ALTER TABLE tabAnexo27TipoCargoFora RENAME TO tabAnexo27TipoCargo"));
        });
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorPessoal27(m_sessao),
                    escreve({Cargo("C1", "Professor", "01"), Codigo('3', "L1", "Escola")}), false);
        // The run counts as concluded even though a line failed; houveErro is what tells the
        // caller of it.
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QVERIFY(r.houveErro);
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().first().startsWith(
            QStringLiteral("Erro ao tentar carregar dados do Arquivo.\r")));
        // houveErro may be true without any log on disk, so whoever shows the log cannot take its
        // existence for granted.
        QVERIFY(!QFile::exists(r.arquivoLog));
        QCOMPARE(tudo("SELECT COUNT(*) FROM tabAnexo27Cargo"), QStringLiteral("0"));
        QCOMPARE(tudo("SELECT Codigo FROM tabAnexo27Lotacao"), QStringLiteral("L1"));
    }

    // A chosen file that cannot be read: the window's own notice.
    void falhaAoAbrirArquivo()
    {
        // Uses the real window, because both the notice and the state of its button belong to it.
        // The path names a file that was not written.
        JanelaImportacao j(SessaoAtual(), ImportadorPessoal27(m_sessao),
                           QStringLiteral("frmImpAnexo27Pessoal"));
        j.abreArquivo(m_programa->caminho(QStringLiteral("nenhum.txt")));
        QCOMPARE(textos(), QStringList{QStringLiteral("Erro ao tentar abrir Arquivo.")});
        // With no readable file the OK button must stay disabled, so no import can be started.
        QVERIFY(!j.findChild<QPushButton*>(QStringLiteral("cmdOk"))->isEnabled());
    }

    // A file without its trailer fails at its end: nothing of the run stays, the
    // deletions answered Yes included.
    void falhaDesfazTudo()
    {
        // Gives the database a known person and payroll row, which the failing run is going to
        // delete and must bring back.
        QVERIFY(!Importa(m_sessao, ImportadorPessoal27(m_sessao),
                         escreve({Pessoa(Cpf1, "Ana"), Folha(Cpf1, "M1")}), false)
                     .houveErro);
        // In WAL mode recent commits may sit in the separate log file. The checkpoint moves them
        // into the main file, so the bytes read next are the complete state.
        banco().executa(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        // Yes to all five questions makes the run delete every table's rows before it fails, the
        // hardest case for the rollback.
        for (int i = 0; i < 5; ++i)
            m_caixas->responde(Resposta::Sim);
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorPessoal27(m_sessao),
                    escreve({Pessoa(Cpf2, "Bia"), Folha(Cpf2, "M2")}, "A27", false), true, {},
                    PerguntaDaJanela);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Falhou);
        QVERIFY(r.mensagem.startsWith(QStringLiteral("Erro ao tentar importar Registros.")));
        // The line reached when the file ended: the last one.
        QVERIFY(r.mensagem.endsWith(QStringLiteral(" Linha: ") +
                                    QString::fromLatin1(Folha(Cpf2, "M2"))));
        // The five questions are the only boxes: the failure itself comes back in the result's
        // message and is left to the caller to show.
        QCOMPARE(textos().size(), 5);
        // Needed again before the second reading: anything the failed run had left in the WAL
        // would otherwise escape the comparison.
        banco().executa(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
        QCOMPARE(tudo("SELECT GROUP_CONCAT(CPF) FROM tabAnexo27Pessoal"),
                 QString::fromLatin1(Cpf1));
    }
};

VADU_TESTE_JANELAS(TesteImportaAnexo27)
#include "tst_importaanexo27.moc"
