/*
 * Runs the general checks made before a submission against a test database and compares the lines
 * they report, the rows they leave behind and the message boxes they raise. A test inserts the few
 * rows it needs, passes a check to roda, and compares the returned list with lines built by linha
 * from an area, a message and an advice, so both wording and order count. Several checks also
 * repair or delete data, which is why many tests look at the tables again afterwards. The database
 * is opened once for the whole class, while the tables and the sphere of government are set again
 * before every test function and data row.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex13/CriticasEnvio.h"
#include "annexes/annex14/CriticasEnvio.h"
#include "submission/CriticasGerais.h"

#include <QTest>

using namespace BancoTeste;

// QObject has to stay the first base class because moc requires it. The fixture comes second and
// brings the helpers and the session state used by the tests.
class tst_CriticasGerais : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static qint64 pessoa(const QString& doc = QStringLiteral("12345678909"),
                         const QString& nome = QStringLiteral("FULANO"))
    {
        // Returns the id of the new row, which the tests then store in the person columns of other
        // tables. The defaults serve calls that do not care about document or name.
        return insere("Pessoa", {{"numeroDocumentoIdentificador", doc}, {"Nome", nome}});
    }

private Q_SLOTS:
    // Qt Test calls this slot once before the first test and cleanupTestCase once after the last,
    // so the tests share one open database and rely on init for a fresh start.
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        // The exact row counts in the tests hold only if these tables start out without leftovers.
        // A new test that fills another table should add it to this list.
        preparaEnvio({"Pessoa", "tabAnexo13Contratos", "tabAnexo13Aditivos", "tabAnexo14Movimento",
                      "tabAnexo14_Liquidacao", "tabAnexo14_Pagamento",
                      "tabAnexo15_MovimentoConsorcioPublico", "tabAnexo15Movimento",
                      "tabAnexo26ContaResponsavel", "tabAnexo42ResponsavelAPI", "Fontes",
                      "FontesGovernoMunicipal", "ClassificacaoInstitucionalOrgao",
                      "ClassificacaoInstitucionalUnidadeOrcamentaria",
                      "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto",
                      "tabChave"});
        // Two tests switch the sphere to "E" and do not switch back, so it has to return to "M"
        // here for whichever test comes next.
        defineEsfera(QStringLiteral("M"));
    }

    // Qt Test pairs this with pessoasDosMovimentos by the _data suffix, so both must be renamed
    // together. An empty lista means that the check should report nothing.
    void pessoasDosMovimentos_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("lista");
        QTest::newRow("nada") << ""
                              << "";
        // Person 99 is not in the register in either contract row, so the start date alone
        // decides: 2016-08-08 is still accepted and 2016-08-09 is reported. The later row also
        // carries a time part, which must not upset the comparison.
        QTest::newRow("contrato até 08/08") << "INSERT INTO tabAnexo13Contratos (InicioVigencia, "
                                               "Pessoa_idPessoa) VALUES ('2016-08-08', 99)"
                                            << "";
        QTest::newRow("contrato depois") << "INSERT INTO tabAnexo13Contratos (InicioVigencia, "
                                            "Pessoa_idPessoa) VALUES ('2016-08-09 00:00:00', 99)"
                                         << "Anexo 13 Contratos; ";
        // A contract without a start date is not reported, although its person is missing too.
        QTest::newRow("contrato sem data") << "INSERT INTO tabAnexo13Contratos (Pessoa_idPessoa) "
                                              "VALUES (99)"
                                           << "";
        // Commitments of type 4 are skipped even with no person at all, and the next row shows the
        // same for a commitment whose type is NULL.
        QTest::newRow("reforço") << "INSERT INTO tabAnexo14Movimento (TipoEmpenho_idTipoEmpenho) "
                                    "VALUES (4)"
                                 << "";
        QTest::newRow("empenho sem tipo") << "INSERT INTO tabAnexo14Movimento "
                                             "(Pessoa_idPessoa_Credor) VALUES (99)"
                                          << "";
        // One row can add two entries: neither the authorising officer nor the creditor is filled
        // in, so both are listed, in this order.
        QTest::newRow("empenho ordinário")
            << "INSERT INTO tabAnexo14Movimento (TipoEmpenho_idTipoEmpenho) VALUES (1)"
            << "Anexo 14 Empenhos (Ordenador de Despesa); Anexo 14 Empenhos (Pessoa Credor); ";
        QTest::newRow("liquidação")
            << "INSERT INTO tabAnexo14_Liquidacao (Pessoa_idPessoa_credor) VALUES (NULL)"
            << "Anexo 14 Liquidação (Pessoa Credor); Anexo 14 Liquidação (Pessoa Responsável); ";
        // Two statements in one cell, to show that findings from different annexes are joined into
        // a single reported line in annex order. Ids 7 and 8 have no person behind them.
        QTest::newRow("pagamento e conta")
            << "INSERT INTO tabAnexo14_Pagamento (Pessoa_idPessoa_credor) VALUES (7); "
               "INSERT INTO tabAnexo26ContaResponsavel (Pessoa_idPessoa) VALUES (8)"
            << "Anexo 14 Pagamentos (Pessoa Credor); Anexo 26 Contas Bancárias (Pessoa "
               "Responsável); ";
        QTest::newRow("consórcio") << "INSERT INTO tabAnexo15_MovimentoConsorcioPublico "
                                      "(Pessoa_idPessoa) VALUES (5)"
                                   << "Anexo 15 Consórcio Público (Pessoa Relacionada); ";
    }
    void pessoasDosMovimentos()
    {
        QFETCH(QString, sql);
        QFETCH(QString, lista);
        // The separator is a semicolon plus a space, so a data row with several statements must
        // use exactly that. Skipping empty parts lets the "nada" row run no statement.
        for (const QString& s : sql.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            banco().executa(s);
        // However many annexes are affected, one line is expected, with lista placed between the
        // fixed sentence and the advice. With an empty lista the expected result is an empty list,
        // not a line without entries.
        const QStringList esperado =
            lista.isEmpty()
                ? QStringList()
                : QStringList({linha("Cadastro de Pessoas",
                                     " Existem movimentos sem pessoas relacionadas. " + lista,
                                     "Verificar e relacionar os dados "
                                     "correspondentes. ")});
        QCOMPARE(roda(VerificaPessoasMovimentos), esperado);
    }

    // Persons still referenced by a movement, a bank account, Annex 42 or an Annex 15 row must
    // survive the clean-up, and the one without a reference must go.
    void limpezaDePessoas()
    {
        const qint64 usada = pessoa("1");
        const qint64 antiga = pessoa("2");
        const qint64 api = pessoa("3");
        const qint64 sobra = pessoa("4");
        // The officer flag on its own does not keep a person: sobra has it set, is referenced
        // nowhere, and is still expected to be deleted.
        banco().executa("UPDATE Pessoa SET PessoaOrdenador = 1 WHERE idPessoa = ?", {sobra});
        insere("tabAnexo14Movimento", {{"Pessoa_idPessoa_credor", usada}});
        insere("tabAnexo26ContaResponsavel", {{"Pessoa_idPessoa", antiga}});
        insere("tabAnexo42ResponsavelAPI", {{"idPessoa", api}});
        // The consortium a member's Annex 15 rows belong to.
        const qint64 consorcio = pessoa("5");
        insere("tabAnexo15Movimento",
               {{"Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa", consorcio}});
        QCOMPARE(roda(limpaPessoas), QStringList());
        // Five persons were inserted and one is unreferenced, so four remain. The next two checks
        // pin down that the consortium stayed and that sobra was the one removed.
        QCOMPARE(conta("Pessoa"), 4);
        QCOMPARE(conta("Pessoa", QStringLiteral("idPessoa = %1").arg(consorcio)), 1);
        QCOMPARE(conta("Pessoa", QStringLiteral("idPessoa = %1").arg(sobra)), 0);
        // Five persons are far below the size that triggers the warning, so cleaning happens
        // silently here.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void avisoDeCadastroGrande_data()
    {
        QTest::addColumn<int>("pessoas");
        QTest::addColumn<bool>("aviso");
        // The two rows sit on either side of the limit: exactly 10000 persons give no warning,
        // 10001 do.
        QTest::newRow("10000") << 10000 << false;
        QTest::newRow("10001") << 10001 << true;
    }
    void avisoDeCadastroGrande()
    {
        QFETCH(int, pessoas);
        QFETCH(bool, aviso);
        // The recursive query counts from 1 up to the bound value and inserts one person per
        // number, which fills the table in a single statement instead of thousands of separate
        // inserts.
        banco().executa(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                "i < ?) INSERT INTO Pessoa (numeroDocumentoIdentificador) SELECT i FROM n"),
            {pessoas});
        roda(limpaPessoas);
        // No person is referenced, so the clean-up empties the table in both rows. The warning
        // therefore depends on the size before cleaning, not on what is left.
        QCOMPARE(conta("Pessoa"), 0);
        QCOMPARE(m_mensagens->caixas.size(), aviso ? 1 : 0);
        if (aviso) {
            QCOMPARE(m_mensagens->ultima().titulo, QStringLiteral("Alerta do Sistema"));
            QCOMPARE(m_mensagens->ultima().icone, Icone::Exclamacao);
            // The text is compared literally, including the carriage returns between its
            // sentences, so rewording the message or changing its line breaks fails this test.
            QCOMPARE(m_mensagens->ultima().texto,
                     QStringLiteral("Seu cadastro de pessoas possui mais de 10000 pessoas.\rO "
                                    "sistema irá realizar uma limpeza no cadastro para a geração "
                                    "do arquivo.\rSe necessário importe novamente o arquivo para "
                                    "os próximos bimestres."));
        }
    }

    // Commitments of the current period that point to a source from an earlier period must be
    // moved to the matching source of their own period, which is created if it does not exist yet.
    void fontesDosEmpenhos()
    {
        defineEsfera(QStringLiteral("E"));
        // State source 1 ("0100000000") active in 02 only; source 2 active in 02 and 03.
        const qint64 f1antiga =
            insere("Fontes", {{"BimReferencia", "201602"},
                              {"FontesGovernoEstadual_idFontesGovernoEstadual", 1}});
        const qint64 f2antiga =
            insere("Fontes", {{"BimReferencia", "201602"},
                              {"FontesGovernoEstadual_idFontesGovernoEstadual", 2}});
        const qint64 f2atual =
            insere("Fontes", {{"BimReferencia", "201603"},
                              {"FontesGovernoEstadual_idFontesGovernoEstadual", 2}});
        // e1 and e2 share the old source 1, which has no 201603 row. Both must end up on the same
        // new row, so the copy may be made only once.
        const qint64 e1 = insere("tabAnexo14Movimento",
                                 {{"bimestre_referencia", "201603"}, {"Fonte_idFonte", f1antiga}});
        const qint64 e2 = insere("tabAnexo14Movimento",
                                 {{"bimestre_referencia", "201603"}, {"Fonte_idFonte", f1antiga}});
        // Source 2 already has a 201603 row, so e3 should be pointed to it without a new one being
        // created.
        const qint64 e3 = insere("tabAnexo14Movimento",
                                 {{"bimestre_referencia", "201603"}, {"Fonte_idFonte", f2antiga}});
        // A commitment of 201602 is already on a source of its own period and must be left
        // untouched.
        const qint64 e4 = insere("tabAnexo14Movimento",
                                 {{"bimestre_referencia", "201602"}, {"Fonte_idFonte", f2antiga}});
        QCOMPARE(roda(CriticaFontes), QStringList());
        const qint64 f1nova =
            banco()
                .escalar("SELECT idFontes FROM Fontes WHERE BimReferencia = "
                         "'201603' AND FontesGovernoEstadual_idFontesGovernoEstadual = 1")
                .toLongLong();
        QVERIFY(f1nova > 0);
        // Three sources were inserted and one was created for source 1, giving four. A fifth would
        // mean a duplicate for e2 or for source 2.
        QCOMPARE(conta("Fontes"), 4);
        const auto fonte = [](qint64 e) {
            return banco()
                .escalar("SELECT Fonte_idFonte FROM tabAnexo14Movimento WHERE idAnexo14Empenho = ?",
                         {e})
                .toLongLong();
        };
        QCOMPARE(fonte(e1), f1nova);
        QCOMPARE(fonte(e2), f1nova);
        QCOMPARE(fonte(e3), f2atual);
        QCOMPARE(fonte(e4), f2antiga);
    }

    void fontesMunicipais()
    {
        // The arguments are QVariant so that a test can store NULL as well as an empty string, a
        // difference the check on the description depends on.
        const auto municipal = [](const QVariant& codigo, const QVariant& descricao,
                                  const QVariant& uso, const QVariant& grupo,
                                  const QVariant& especificacao, const QVariant& detalhe) {
            return insere(
                "FontesGovernoMunicipal",
                {{"codigo", codigo},
                 {"descricao", descricao},
                 {"NumeroDocumentoIdentificacao", uso},
                 {"FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos", grupo},
                 {"FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos", especificacao},
                 {"FontesGovMun_DetalhamentoDestinacoesRecurso", detalhe}});
        };
        const qint64 semUso = municipal("1001000000", "", "", "1", "001", "00000");
        // The use, group, specification and detail values are all rejected, giving four lines. The
        // code is empty as well, which is why the first of them ends in Fonte: ''.
        const qint64 invalida = municipal("", "", "8", "7", "999", " ");
        // This has the same use, group and specification codes as the row above but also a
        // description, and no line is expected for it.
        const qint64 comDescricao = municipal("1002000000", "Fonte", "8", "7", "999", "");
        // A NULL description is not treated like an empty one: the codes are blank here, yet
        // nothing is reported.
        const qint64 nula = municipal("1003000000", QVariant(), "", "", "", "");
        const qint64 orfa = municipal("1004000000", "", "", "", "", "");
        // semUso is linked twice on purpose, and its line is then expected twice, so findings
        // follow the links rather than the distinct sources. orfa is left out and stays unlinked.
        for (const qint64 id : {semUso, semUso, invalida, comDescricao, nula})
            insere("Fontes", {{"BimReferencia", "201603"},
                              {"FontesGovernoMunicipal_idFontesGovernoMunicipal", id}});
        const QString a = "Fontes de Recurso";
        const QString s = "Verificar cadastro de Fontes de Recurso";
        const QString uso = "1001000000 - Identificador de Uso não informado.";
        QCOMPARE(roda(CriticaFontes),
                 QStringList({linha(a, uso, s), linha(a, uso, s),
                              linha(a, "Identificador de Uso '8' inválido. Fonte: ''", s),
                              linha(a, "Grupo de destinação '7' inválido.", s),
                              linha(a, "Especificação de Fonte '999' inválido.", s),
                              linha(a, "Detalhamento das Destinações de uso inválido. ", s)}));
        // The municipal source that no Fontes row points to is deleted during the check, so four
        // of the five remain.
        QCOMPARE(conta("FontesGovernoMunicipal",
                       QStringLiteral("idFontesGovernoMunicipal = %1").arg(orfa)),
                 0);
        QCOMPARE(conta("FontesGovernoMunicipal"), 4);
        // A state body neither removes nor reports municipal sources.
        defineEsfera(QStringLiteral("E"));
        // This source is unlinked just like orfa was, but under "E" it must survive, which brings
        // the count from four to five. The faulty rows from before are still there and are not
        // reported either.
        municipal("1005000000", "", "", "", "", "");
        QCOMPARE(roda(CriticaFontes), QStringList());
        QCOMPARE(conta("FontesGovernoMunicipal"), 5);
    }

    void classificacaoInstitucional()
    {
        const QString a = "Classificação Institucional";
        // With both tables empty, a single line asks for the data to be entered. The later run
        // uses different advice, asking for a revision of what exists.
        QCOMPARE(roda(CriticaInstitucional),
                 QStringList({linha(a, "Dados de Classificação Institucional não informados.",
                                    "Digitar informações para Classificação Institucional")}));
        insere("ClassificacaoInstitucionalOrgao",
               {{"idClassificacaoInstitucionalOrgao", 1}, {"codigo", QVariant()}});
        // This unit points to body 9, which does not exist, and has neither code nor name. It
        // accounts for the first four expected lines, including the one about the body's code.
        insere("ClassificacaoInstitucionalUnidadeOrcamentaria",
               {{"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 9},
                {"codigo", QVariant()},
                {"nome", QVariant()}});
        // This unit belongs to body 1, whose code is NULL, so it adds the last expected line. Its
        // name is empty rather than NULL, and that is not reported.
        insere("ClassificacaoInstitucionalUnidadeOrcamentaria",
               {{"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 1},
                {"codigo", "001"},
                {"nome", ""}});
        const QString r = "Rever informações para Classificação Institucional";
        QCOMPARE(roda(CriticaInstitucional),
                 QStringList({linha(a, "Orgao não informado.", r),
                              linha(a, "Código do órgão não informado.", r),
                              linha(a, "Código da Unidade Orçamentária não informado.", r),
                              linha(a, "Nome da Unidade Orçamentária não informado.", r),
                              linha(a, "Código do órgão não informado.", r)}));
    }

    void classificacaoProgramatica()
    {
        const QString a = "Classificação Programática";
        const QString nenhum = linha(a, "Projetos/Atividades não informados.",
                                     "Digitar informações para Classificação Programática");
        // The project refers to program 5, which does not exist. The check deletes it, so the run
        // ends with no projects and the same line is expected twice.
        insere("ClassificacaoProgramaticaProjeto",
               {{"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", 5},
                {"codigo", "1"}});
        QCOMPARE(roda(CriticaProgramatica), QStringList({nenhum, nenhum}));
        QCOMPARE(conta("ClassificacaoProgramaticaProjeto"), 0);

        const qint64 p1 =
            insere("ClassificacaoProgramaticaPrograma", {{"codigo", "12"}, {"descricao", "P"}});
        // This program has no projects and its code keeps its single digit, whereas p1, which has
        // projects, is padded with zeros. That fits the single line about a length other than 5.
        insere("ClassificacaoProgramaticaPrograma", {{"codigo", "7"}, {"descricao", "Q"}});
        insere("ClassificacaoProgramaticaPrograma",
               {{"codigo", QVariant()}, {"descricao", QVariant()}});
        insere("ClassificacaoProgramaticaProjeto",
               {{"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", p1},
                {"codigo", "34"},
                {"descricao", "X"}});
        // Project codes are brought to five characters by padding on the left and keeping the
        // right end: 34 becomes 00034, and 1234567 appears in the message as 34567.
        insere("ClassificacaoProgramaticaProjeto",
               {{"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", p1},
                {"codigo", "1234567"},
                {"descricao", ""}});
        insere("ClassificacaoProgramaticaProjeto",
               {{"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", p1},
                {"codigo", QVariant()},
                {"descricao", "Y"}});
        const QString vp = "Verificar informações para Programa da Classificação Programática";
        const QString vj =
            "Verificar informações para Projetos/Atividade da Classificação Programática";
        QCOMPARE(roda(CriticaProgramatica),
                 QStringList({linha(a, "Código de Programa com tamanho diferente de 5.", vp),
                              linha(a, "Código de Programa não informado.", vp),
                              linha(a, "Descrição de Programa não informado. ()", vp),
                              linha(a, "Descrição de Projeto/Atividade não informado. (34567)", vj),
                              linha(a, "Código de Projetos/Atividades não informados.", vj)}));
        // The check writes the corrected code back to the table: 12 is stored as 00012.
        QCOMPARE(banco()
                     .escalar("SELECT codigo FROM ClassificacaoProgramaticaPrograma WHERE "
                              "idClassificacaoProgramaticaPrograma = ?",
                              {p1})
                     .toString(),
                 QStringLiteral("00012"));
        QCOMPARE(conta("ClassificacaoProgramaticaPrograma", "codigo = '7'"), 1);
        QCOMPARE(conta("ClassificacaoProgramaticaProjeto", "codigo = '00034'"), 1);
    }

    // Officers named in commitments must be listed in Annex 42. conhecida is listed there and
    // produces no line, while outra is not.
    void pessoasDoAnexo42()
    {
        const qint64 conhecida = pessoa("111", "CONHECIDA");
        const qint64 outra = pessoa("222", "OUTRA");
        insere("tabAnexo42ResponsavelAPI", {{"idPessoa", conhecida}});
        // Both persons get a commitment in two periods, yet outra is expected in one line only.
        for (const char* bim : {"201601", "201603"}) {
            insere("tabAnexo14Movimento",
                   {{"bimestre_referencia", bim}, {"Pessoa_idPessoa_Ordenador", outra}});
            insere("tabAnexo14Movimento",
                   {{"bimestre_referencia", bim}, {"Pessoa_idPessoa_Ordenador", conhecida}});
        }
        // Id 999 has no person row and the next commitment has no officer at all. Together they
        // give one line, with document and name blank.
        insere("tabAnexo14Movimento", {{"Pessoa_idPessoa_Ordenador", 999}});
        insere("tabAnexo14Movimento", {{"Pessoa_idPessoa_Ordenador", QVariant()}});
        const QString a = "14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas ";
        const QString fim = " - Responsável do empenho não encontrado no Anexo 42";
        const QString s = "Cadastrar pessoa através do Kestal.";
        QStringList linhas = roda(verificaPessoas42);
        // Sorting both sides the same way keeps the test independent of the order in which the
        // check returns its lines. The blank document sorts before 222.
        linhas.sort();
        QCOMPARE(linhas,
                 QStringList({linha(a, "CPF  - " + fim, s), linha(a, "CPF 222 - OUTRA" + fim, s)}));
    }

    // The clean-up of amendments works silently: of the rows with a NULL, a blank and a filled
    // period, two remain and no line is reported.
    void aditivosSemPeriodo()
    {
        insere("tabAnexo13Aditivos", {{"BimReferencia", QVariant()}});
        insere("tabAnexo13Aditivos", {{"BimReferencia", " "}});
        insere("tabAnexo13Aditivos", {{"BimReferencia", "201603"}});
        QCOMPARE(roda(LimpaAditivos13), QStringList());
        QCOMPARE(conta("tabAnexo13Aditivos"), 2);
    }

    void orgaoDoBanco_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("aviso");
        // The key is the body code stored in the settings table. The comparison is case-sensitive,
        // as p001 warns while P001 does not, and the unknown code X999 gives no warning.
        QTest::newRow("sem configuração") << "" << false;
        QTest::newRow("o mesmo") << "P001" << false;
        QTest::newRow("outra caixa") << "p001" << true;
        QTest::newRow("desconhecido") << "X999" << false;
        QTest::newRow("outro") << "P002" << true;
    }
    void orgaoDoBanco()
    {
        QFETCH(QString, chave);
        QFETCH(bool, aviso);
        // An empty key means that no settings row is inserted, which differs from a row with an
        // empty code.
        if (!chave.isEmpty()) insere("tabChave", {{"Codigo_tabOrgaos", chave}});
        const QString texto = VerificaOrgao(m_sessao);
        QCOMPARE(!texto.isEmpty(), aviso);
        if (chave == QLatin1String("P002"))
            QCOMPARE(texto, QStringLiteral("Há incompatibilidade dos dados do orgão, pois o mesmo "
                                           "esta sendo gerado para Prefeitura Municipal de Jardim "
                                           "do Seridó entre em contato com ZEL para maiores "
                                           "informações, pois o arquivo de prestação de contas "
                                           "não poderá ser gerado."));
        // Without a settings row the body cannot generate at all.
        QCOMPARE(ImpedimentoGeracao(m_sessao).isEmpty(), !chave.isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end,
// after the class definition, or its meta-object code would be missing at link time.
VADU_TESTE_NUCLEO(tst_CriticasGerais)
#include "tst_criticasgerais.moc"
