// The updater on real body databases of a program folder: an older body
// database comes out equal to a new one with its user rows kept, a second run
// changes nothing, a failing body is left as it was while the next one is
// upgraded, and the run waits for the main program to leave the folder.
#include "OrgaoEmUso.h"
#include "platform/Banco.h"
#include "platform/InstanciaUnica.h"
#include "shell/Estado.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/OrgaoPelaMetade.h"
#include "support/ProgramaTeste.h"
#include "updater/Atualizador.h"
#include "updater/ui/frmAtualiza.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The updater window's error box for what the run tells.
void caixaErro(const QString& texto, const QString& titulo)
{
    // The icon and title given here are what the failure tests read back from m_m->caixas, so the
    // title must go through unchanged.
    MsgBox(texto, Botoes::Ok, Icone::Critico, titulo);
}

// The script that puts a freshly made body database back into the older shape. It runs through
// executaScript, so each of its statements has to stand on one line.
QString Fixture()
{
    return CaminhosTeste::Fonte(QStringLiteral("tests/updater/esquema_anterior.sql"));
}

// The reference tables the updater compares with the program's own rows.
const QStringList TabelasReferencia = {QStringLiteral("tabMensagem"),
                                       QStringLiteral("tabAnexo14_Retencoes"),
                                       QStringLiteral("Banco"),
                                       QStringLiteral("UGs_Permitidas"),
                                       QStringLiteral("tabAnexo27FormaAfastamento"),
                                       QStringLiteral("tabAnexo28MarcaModelo"),
                                       QStringLiteral("tabMenu"),
                                       QStringLiteral("tabIndice"),
                                       QStringLiteral("tabOrgaos"),
                                       QStringLiteral("tabAnexo15Campos"),
                                       QStringLiteral("tabAnexo16Campos"),
                                       QStringLiteral("tabAnexo34Campos")};

// A schema statement in a form where blanks, quoting and case do not count.
QString normaliza(QString sql)
{
    // The order counts: the last pattern takes at most one blank on each side of a bracket or
    // comma, so runs of blanks and line breaks must be reduced first. For example, CREATE TABLE
    // [Pessoa] ( "id" INTEGER , nome TEXT ) becomes create table pessoa(id integer,nome text).
    sql.remove(QRegularExpression(QStringLiteral("[\\[\\]\"`]")));
    sql = sql.simplified().toLower();
    sql.replace(QRegularExpression(QStringLiteral(" ?([(),]) ?")), QStringLiteral("\\1"));
    return sql;
}

// One line for each table, index, trigger or view. The list is sorted, so two databases compare
// equal even when their objects were created in a different order.
QStringList esquema(const Banco& b)
{
    QStringList r;
    for (Consulta c =
             b.consulta(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"));
         !c.eof(); c.proximo())
        r << c.texto(0) + QLatin1Char('|') + c.texto(1).toLower() + QLatin1Char('|') +
                 c.texto(2).toLower() + QLatin1Char('|') + normaliza(c.texto(3));
    r.sort();
    return r;
}

// Rows of one table as text, sorted so that their stored order does not count; duplicates stay.
// Column order does count, because SELECT * gives the values in the order of the table. NULL is
// written as NULO to keep it apart from an empty text, which leaves nothing between two bars, as
// in 3|201601||Sem código.
QStringList linhas(const Banco& b, const QString& tabela)
{
    QStringList r;
    for (Consulta c = b.consulta(QStringLiteral("SELECT * FROM [") + Identificador(tabela) +
                                 QStringLiteral("]"));
         !c.eof(); c.proximo()) {
        QStringList v;
        for (int i = 0; i < c.colunas(); ++i)
            v << (c.valor(i).isNull() ? QStringLiteral("NULO") : c.valor(i).toString());
        r << v.join(QLatin1Char('|'));
    }
    r.sort();
    return r;
}

// Everything a database holds: its schema and every row of every table.
QStringList tudo(const Banco& b)
{
    // Rows carry the name of their table, so a row that moved to another table shows as a change.
    // The sqlite_sequence table is listed in sqlite_master too, so the autoincrement counters are
    // part of the comparison.
    QStringList r = esquema(b);
    for (Consulta c =
             b.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
         !c.eof(); c.proximo())
        for (const QString& l : linhas(b, c.texto(0)))
            r << c.texto(0) + QLatin1Char(':') + l;
    return r;
}

// Takes one statement per line; blank lines and lines starting with -- are skipped, and a
// statement broken over two lines would reach SQLite in pieces. A failed QVERIFY2 here marks the
// test as failed but leaves only this function, so the caller goes on.
void executaScript(const QString& banco, const QString& arquivo)
{
    QFile f(arquivo);
    QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(arquivo));
    const Banco b = Banco::abre(banco);
    // One transaction for the whole script: nothing of it counts until confirma, and SQLite need
    // not sync the file after each statement.
    Transacao t(b);
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString s = l.trimmed();
        if (s.isEmpty() || s.startsWith(QLatin1String("--"))) continue;
        b.executa(s);
    }
    t.confirma();
}

// A file that cannot be opened reads as an empty text, so a missing log makes the contains and
// count checks fail instead of needing a check of its own.
QString lerArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Each test works on a program folder of its own with two bodies, runs the updater there and
// compares the files afterwards. Only m_novo, the reference body, is shared by the tests; it is
// written once and then just read.
class TstAtualizador : public QObject
{
    Q_OBJECT
    MensagensGravadas* m_m = nullptr;
    // Owned here: made in init and deleted in cleanup, so no test sees the databases or logs of
    // another.
    ProgramaTeste* m_p = nullptr;
    QTemporaryDir m_pastaNovo; // removed with the test, whatever its end
    QString m_novo;            // a body database just made by the scripts

    // Takes the folder of the body (PMUM), not its code (P001).
    QString banco(const QString& pasta) const
    {
        return m_p->caminho(pasta + QStringLiteral("/Vadu.mdb"));
    }

    // Bodies P001 in PMUM and P002 in PMDOIS, both in the older shape unless told.
    void doisOrgaos(bool segundoNovo = false)
    {
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMUM"));
        m_p->criaOrgao(QStringLiteral("P002"), QStringLiteral("PMDOIS"));
        // The shell's own connections are closed before the files are written through others and
        // copied whole; an open connection could still hold a lock on them.
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        PoeEmUso(banco(QStringLiteral("PMUM")), QStringLiteral("P001"));
        PoeEmUso(banco(QStringLiteral("PMDOIS")), QStringLiteral("P002"));
        // The reference copy has to be taken at this point: after PoeEmUso, so that it is a body
        // in use, and before the script below gives PMUM the older shape. The first test to get
        // here makes it, and later tests compare their own bodies with that same file.
        if (m_novo.isEmpty()) {
            QVERIFY(m_pastaNovo.isValid());
            m_novo = m_pastaNovo.filePath(QStringLiteral("novo.mdb"));
            QVERIFY(QFile::copy(banco(QStringLiteral("PMUM")), m_novo));
        }
        executaScript(banco(QStringLiteral("PMUM")), Fixture());
        if (!segundoNovo) executaScript(banco(QStringLiteral("PMDOIS")), Fixture());
    }

    // The schema is compared whole, but rows only in the reference tables, since the user's tables
    // rightly differ from those of a new body.
    void confereIgualAoNovo(const QString& pasta)
    {
        const Banco atualizado = Banco::abre(banco(pasta));
        const Banco novo = Banco::abre(m_novo);
        QCOMPARE(esquema(atualizado), esquema(novo));
        for (const QString& t : TabelasReferencia) {
            // A plain comparison inside QVERIFY2 lets the message name the folder and the table,
            // which a QCOMPARE in this loop would not tell.
            QVERIFY2(linhas(atualizado, t) == linhas(novo, t),
                     qPrintable(pasta + QLatin1Char(' ') + t));
        }
    }

private Q_SLOTS:
    // The message recorder is made first and deleted last, so it is there for as long as the
    // program folder is.
    void init()
    {
        m_m = new MensagensGravadas;
        m_p = new ProgramaTeste;
        // The updater builds its reference database from the scripts.
        m_p->copiaScripts();
    }
    void cleanup()
    {
        delete m_p;
        delete m_m;
    }
    void bancoAntigoFicaIgualAoNovoComAsLinhasDoUsuario()
    {
        // With true, only PMUM gets the older shape. One run then covers both a body to upgrade
        // and one that is already new, and both count in r.orgaos.
        doisOrgaos(true);
        const ResumoAtualizacao r = ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QVERIFY2(m_m->caixas.isEmpty(), qPrintable(m_m->textos().join(QStringLiteral("\n---\n"))));
        QCOMPARE(r.orgaos, 2);
        QCOMPARE(r.falhas, 0);
        confereIgualAoNovo(QStringLiteral("PMUM"));
        // A new body database is left with the structure it had.
        confereIgualAoNovo(QStringLiteral("PMDOIS"));

        const Banco b = Banco::abre(banco(QStringLiteral("PMUM")));
        // linhas reads every column, so these rows are checked in the new shape, with any column
        // that the upgrade adds.
        QCOMPARE(linhas(b, QStringLiteral("Pessoa")),
                 QStringList({QStringLiteral("1|11144477735|1|Maria da Silva|0|0"),
                              QStringLiteral("2|52998224725|1|João Souza|0|0")}));
        // The account's responsible person moved to the account's responsible persons.
        QCOMPARE(linhas(b, QStringLiteral("tabAnexo26ContaResponsavel")),
                 QStringList({QStringLiteral("1|1|2|201601")}));
        // Moving the person out must not cost an account: both accounts remain, though only one
        // row appears in tabAnexo26ContaResponsavel.
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM tabAnexo26ContaBancaria")).toInt(),
                 2);
        QCOMPARE(linhas(b, QStringLiteral("tabAnexo13Contratos")).size(), 1);
        QCOMPARE(linhas(b, QStringLiteral("notaExplicativa")),
                 QStringList({QStringLiteral("06|201601|Nota explicativa digitada pelo usuário")}));
        // Short numeric codes get their zeros; long and empty ones stay.
        QCOMPARE(linhas(b, QStringLiteral("ClassificacaoProgramaticaPrograma")),
                 QStringList({QStringLiteral("1|201601|00012|Gestão"),
                              QStringLiteral("2|201601|123456|Código longo"),
                              QStringLiteral("3|201601||Sem código")}));
        // The same padding to five digits applies to projects, as in 3 to 00003. The inner ORDER
        // BY gives group_concat its rows in a fixed order.
        QCOMPARE(b.escalar(QStringLiteral("SELECT group_concat(codigo) FROM (SELECT codigo FROM "
                                          "ClassificacaoProgramaticaProjeto ORDER BY 1)"))
                     .toString(),
                 QStringLiteral("00003,02001"));
        // The movement rows refer to programs and activities by code, so their codes must be
        // padded along with the lists. If only the lists changed, this expense would no longer
        // match program 00012.
        QCOMPARE(b.escalar(QStringLiteral("SELECT Codigo_Programa || '/' || Codigo_Atividade FROM "
                                          "tabDespesaMovimento"))
                     .toString(),
                 QStringLiteral("00012/02001"));
        // The counter goes on from where it was.
        QCOMPARE(b.escalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = "
                                          "'ClassificacaoProgramaticaPrograma'"))
                     .toInt(),
                 40);
        // Payments keep their retention by its code.
        QCOMPARE(b.escalar(QStringLiteral(
                               "SELECT group_concat(r.codigo) FROM (SELECT * FROM "
                               "tabAnexo14_Pagamento ORDER BY idAnexo14Pagamento) p JOIN "
                               "tabAnexo14_Retencoes r ON r.idRetencoes = p.retencao_idRetencao"))
                     .toString(),
                 QStringLiteral("026,026,030,002,028"));
        // The reinforcement's liquidation is now the reinforced commitment's.
        QCOMPARE(b.escalar(QStringLiteral(
                               "SELECT Anexo14Empenho_idAnexo14Empenho FROM tabAnexo14_Liquidacao "
                               "WHERE idAnexo14Liquidacao = 2"))
                     .toInt(),
                 1);
        // Every state source in every bimester.
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT count(*) FROM Fontes")).toInt(),
            6 * b.escalar(QStringLiteral("SELECT count(*) FROM FontesGovernoEstadual")).toInt());
        QCOMPARE(
            b.escalar(QStringLiteral(
                          "SELECT Bimestre FROM tabMenu WHERE TipoMenu = 'E' AND Anexo = '28'"))
                .toString(),
            QStringLiteral("123456"));
        QVERIFY(lerArquivo(ArquivoLogAtualizacao(m_p->pasta()))
                    .contains(QStringLiteral("P001 (PMUM)")));
    }

    void segundaExecucaoNaoMudaNada()
    {
        doisOrgaos();
        ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        // Taken after the first run, so the comparison is between two upgraded states and not with
        // the older shape.
        const QStringList antes = tudo(Banco::abre(banco(QStringLiteral("PMUM"))));
        // With the first run's log gone, the two matches counted below can only come from the
        // second run, one for each body.
        QFile::remove(ArquivoLogAtualizacao(m_p->pasta()));
        const ResumoAtualizacao r = ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QCOMPARE(r.falhas, 0);
        QCOMPARE(tudo(Banco::abre(banco(QStringLiteral("PMUM")))), antes);
        QCOMPARE(lerArquivo(ArquivoLogAtualizacao(m_p->pasta()))
                     .count(QStringLiteral("já estava atualizado")),
                 2);
        QVERIFY(m_m->caixas.isEmpty());
    }

    void mensagensDeImportacao()
    {
        doisOrgaos();
        ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        const Banco b = Banco::abre(banco(QStringLiteral("PMUM")));
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM tabMensagem")).toInt(), 214);
        QCOMPARE(b.escalar(QStringLiteral("SELECT Descricao FROM tabMensagem WHERE Codigo = 1"))
                     .toString(),
                 QStringLiteral("Tipo de ação inválida"));
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT Descricao FROM tabMensagem WHERE Codigo = 979"))
                .toString(),
            QStringLiteral(
                "O campo Código de Detalhamento se possuir valor '00000' não pode ter descrição"));
        // The same text stands under ten codes, so rows of this table can be told apart only by
        // Codigo, never by Descricao.
        QCOMPARE(b.escalar(QStringLiteral(
                               "SELECT count(*) FROM tabMensagem WHERE Descricao = 'Movimento já "
                               "existente, não permitida a inclusão'"))
                     .toInt(),
                 10);
        // SELECT 1 gives no NULL of its own, so a null answer means that there is no row with code
        // 98.
        QVERIFY(b.escalar(QStringLiteral("SELECT 1 FROM tabMensagem WHERE Codigo = 98")).isNull());
    }

    void etapaQueFalhaDeixaOrgaoComoEstava()
    {
        doisOrgaos();
        {
            const Banco b = Banco::abre(banco(QStringLiteral("PMUM")));
            // The trigger makes SQLite refuse every insert into tabMensagem, which fails the
            // import messages step in the middle of the run. It is in PMUM only, so PMDOIS must
            // still come out upgraded.
            b.executa(
                QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabMensagem BEGIN SELECT "
                               "RAISE(ABORT, 'inclusão recusada'); END"));
        }
        // Read after the trigger is created, so that the trigger belongs to both sides of the
        // comparison. Equality then shows that no step of the failed body left anything behind.
        const QStringList antes = tudo(Banco::abre(banco(QStringLiteral("PMUM"))));
        const ResumoAtualizacao r = ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QCOMPARE(r.falhas, 1);
        QCOMPARE(tudo(Banco::abre(banco(QStringLiteral("PMUM")))), antes);
        confereIgualAoNovo(QStringLiteral("PMDOIS"));
        QCOMPARE(m_m->caixas.size(), 1);
        const Caixa& caixa = m_m->ultima();
        QCOMPARE(caixa.titulo, QStringLiteral("Erro Zorezoru Dados"));
        QCOMPARE(caixa.icone, Icone::Critico);
        // The box has to tell which body failed, at which step and why; the last text is the one
        // raised by the trigger, passed on from SQLite.
        QVERIFY2(caixa.texto.contains(QStringLiteral("P001 (PMUM)")) &&
                     caixa.texto.contains(QStringLiteral("Mensagens de importação")) &&
                     caixa.texto.contains(QStringLiteral("inclusão recusada")),
                 qPrintable(caixa.texto));
        QVERIFY(lerArquivo(ArquivoLogAtualizacao(m_p->pasta())).contains(QStringLiteral("FALHOU")));
    }

    // A body that is no body in use (an empty file, no tables, no settings row,
    // no period, only its settings and periods) or one stamped by a later version
    // is named in the box and the log and left byte for byte; the next body is
    // upgraded all the same.
    void orgaoQueNaoEstaEmUso_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("arquivo vazio") << "vazio"
                                       << "está vazio";
        QTest::newRow("banco sem tabelas") << "semtabelas"
                                           << "está vazio";
        QTest::newRow("sem configuração") << "semchave"
                                          << "não tem a linha de configuração do órgão";
        QTest::newRow("sem bimestre") << "semperiodo"
                                      << "não tem nenhum bimestre";
        // This text and the next one stop short on purpose. The rest of the list of missing tables
        // and the program's own version follow them in the message, and leaving those out keeps
        // the rows valid when a table is added or the version changes.
        QTest::newRow("só a configuração e os bimestres")
            << "soconfiguracao"
            << "não tem todas as tabelas de um órgão (faltam tabGrupos, ";
        QTest::newRow("de uma versão posterior")
            << "posterior"
            << "foi gravado pela versão 9.0.0 do programa, posterior à ";
    }
    void orgaoQueNaoEstaEmUso()
    {
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        doisOrgaos(true);
        const QString arquivo = banco(QStringLiteral("PMUM"));
        // Opening for writing creates a file of zero bytes, which is the first case. For the
        // second, creating and dropping a table leaves a real SQLite file with a header but no
        // tables. Both must be reported as empty.
        if (caso == QLatin1String("vazio") || caso == QLatin1String("semtabelas")) {
            QVERIFY(QFile::remove(arquivo));
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            if (caso == QLatin1String("semtabelas")) {
                Banco b = Banco::abre(arquivo);
                b.executa(QStringLiteral("CREATE TABLE provisoria (x INTEGER)"));
                b.executa(QStringLiteral("DROP TABLE provisoria"));
                b.fecha();
                // Makes sure that this case is not just the zero-byte file again.
                QVERIFY(QFileInfo(arquivo).size() > 0);
            }
        } else if (caso == QLatin1String("soconfiguracao")) {
            DeixaSoConfiguracaoEBimestres(arquivo);
        } else {
            const QHash<QString, QString> alteracao{
                {QStringLiteral("semchave"), QStringLiteral("DELETE FROM tabChave")},
                {QStringLiteral("semperiodo"), QStringLiteral("DELETE FROM tabControleMovimento")},
                {QStringLiteral("posterior"),
                 QStringLiteral("UPDATE tabChave SET RevisaoAtual = '9.0.0'")}};
            Banco b = Banco::abre(arquivo);
            b.executa(alteracao.value(caso));
            b.fecha();
        }
        // Compares the raw file, because a rewrite that keeps schema and rows would go unnoticed
        // by tudo. The "?" keeps a file that cannot be opened apart from an empty one, which is a
        // valid content in the first case.
        const auto bytes = [&] {
            QFile f(arquivo);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
        };
        const QByteArray antes = bytes();
        const ResumoAtualizacao r = ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QCOMPARE(r.falhas, 1);
        QCOMPARE(bytes(), antes);
        QCOMPARE(m_m->caixas.size(), 1);
        const Caixa& caixa = m_m->ultima();
        QCOMPARE(caixa.titulo, QStringLiteral("Erro Zorezoru Dados"));
        QVERIFY2(caixa.texto.contains(QStringLiteral("P001 (PMUM)")) && caixa.texto.contains(texto),
                 qPrintable(caixa.texto));
        const QString log = lerArquivo(ArquivoLogAtualizacao(m_p->pasta()));
        QVERIFY2(log.contains(QStringLiteral("Órgão P001 (PMUM): FALHOU")) && log.contains(texto),
                 qPrintable(log));
        // A failed body must not be logged as upgraded as well.
        QVERIFY2(!log.contains(QStringLiteral("Órgão P001 (PMUM): atualizado")), qPrintable(log));
        confereIgualAoNovo(QStringLiteral("PMDOIS"));
    }

    // Rows that the user's data refers to survive the replacement of the reference tables, even
    // where their id is taken by a new row. The schema is not compared with m_novo here, since the
    // added column autor makes it differ.
    void linhasEmUsoFicam()
    {
        doisOrgaos();
        {
            const Banco b = Banco::abre(banco(QStringLiteral("PMUM")));
            // This row holds id 31 with code 077, while the program's own rows have code 031 under
            // that id. Payment 6 refers to it, so the updater can neither drop it nor leave it in
            // place.
            b.executa(
                QStringLiteral("INSERT INTO tabAnexo14_Retencoes (idRetencoes, codigo, descricao) "
                               "VALUES (31, '077', 'Retenção de versão anterior')"));
            b.executa(QStringLiteral("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
                                     "retencao_idRetencao) VALUES (6, 31)"));
            // Nothing in this test inserts bank 500, so it comes from the script. This account
            // puts it in use, and so it has to stay.
            b.executa(QStringLiteral("INSERT INTO tabAnexo26ContaBancaria (idAnexo26ContaBancaria, "
                                     "Banco_idBanco) VALUES (3, 500)"));
            b.executa(QStringLiteral("ALTER TABLE notaExplicativa ADD COLUMN autor TEXT"));
            b.executa(QStringLiteral("UPDATE notaExplicativa SET autor = 'Maria'"));
        }
        ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        const Banco b = Banco::abre(banco(QStringLiteral("PMUM")));
        // The join follows the payment's id: before the run, payment 6 leads to 31/077; afterwards
        // the old row has id 44 and the payment points there, so it still reaches code 077. Id 31
        // now belongs to code 031.
        QCOMPARE(
            b.escalar(QStringLiteral(
                          "SELECT r.idRetencoes || '/' || r.codigo FROM tabAnexo14_Pagamento p "
                          "JOIN tabAnexo14_Retencoes r ON r.idRetencoes = p.retencao_idRetencao "
                          "WHERE p.idAnexo14Pagamento = 6"))
                .toString(),
            QStringLiteral("44/077"));
        QCOMPARE(b.escalar(QStringLiteral(
                               "SELECT codigo FROM tabAnexo14_Retencoes WHERE idRetencoes = 31"))
                     .toString(),
                 QStringLiteral("031"));
        QCOMPARE(b.escalar(QStringLiteral("SELECT nome FROM Banco WHERE idBanco = 500")).toString(),
                 QStringLiteral("Banco antigo sem uso"));
        QCOMPARE(b.escalar(QStringLiteral("SELECT autor FROM notaExplicativa")).toString(),
                 QStringLiteral("Maria"));
        // A second run must find the kept rows settled: the retention stays at 44 and is not moved
        // again.
        const QStringList antes = tudo(b);
        ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QCOMPARE(tudo(Banco::abre(banco(QStringLiteral("PMUM")))), antes);
    }

    void modelosCopiadosELayoutsRemovida()
    {
        doisOrgaos();
        QFile modelo(m_p->caminho(QStringLiteral("Relatorios/Anexo01.rpt")));
        QVERIFY(modelo.open(QIODevice::WriteOnly));
        modelo.write("modelo");
        modelo.close();
        // A hidden folder with a nested one checks that the removal also reaches entries that a
        // plain directory listing leaves out.
        QVERIFY(QDir().mkpath(m_p->caminho(QStringLiteral("Layouts/.oculta/sub"))));
        QFile somenteLeitura(m_p->caminho(QStringLiteral("Layouts/.oculta/sub/layout.txt")));
        QVERIFY(somenteLeitura.open(QIODevice::WriteOnly));
        somenteLeitura.close();
        QFile::setPermissions(somenteLeitura.fileName(), QFile::ReadOwner);
        // On Unix, deleting a file needs write permission on its folder, not on the file, so this
        // is what really hinders the removal. It has to come after layout.txt is created, which
        // needs that same permission.
        QFile::setPermissions(m_p->caminho(QStringLiteral("Layouts/.oculta/sub")),
                              QFile::ReadOwner | QFile::ExeOwner);
        ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QVERIFY(!QFileInfo::exists(m_p->caminho(QStringLiteral("Layouts"))));
        QCOMPARE(lerArquivo(m_p->caminho(QStringLiteral("PMUM/Anexo01.rpt"))),
                 QStringLiteral("modelo"));
        QCOMPARE(lerArquivo(m_p->caminho(QStringLiteral("PMDOIS/Anexo01.rpt"))),
                 QStringLiteral("modelo"));
    }

    void falhasDoConjunto_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("falhas");
        QTest::addColumn<QString>("titulo");
        // Without the list of bodies, the run as a whole fails (erroGeral) and no body counts as
        // failed, hence 0. In the other two cases one body fails and the run goes on to the next.
        QTest::newRow("lista de órgãos ausente")
            << QStringLiteral("semData") << 0 << QStringLiteral("Erro");
        QTest::newRow("banco do órgão ausente")
            << QStringLiteral("semBanco") << 1 << QStringLiteral("Erro Zorezoru Dados");
        QTest::newRow("pasta fora do programa")
            << QStringLiteral("foraDaPasta") << 1 << QStringLiteral("Erro Zorezoru Dados");
    }
    void falhasDoConjunto()
    {
        QFETCH(QString, caso);
        QFETCH(int, falhas);
        QFETCH(QString, titulo);
        doisOrgaos();
        if (caso == QLatin1String("semData")) {
            QVERIFY(QFile::remove(m_p->caminho(QStringLiteral("data.mdb"))));
        } else if (caso == QLatin1String("semBanco")) {
            QVERIFY(QFile::remove(banco(QStringLiteral("PMUM"))));
        } else {
            // The folder of P001 now leads out of the program folder, which the updater must
            // refuse. The temporary Banco lasts only for this statement.
            Banco::abre(m_p->caminho(QStringLiteral("data.mdb")))
                .executa(QStringLiteral(
                    "UPDATE OrgaosCad SET Pasta_Dados = '../fora' WHERE Codigo_Lrf = 'P001'"));
        }
        const ResumoAtualizacao r = ExecutaAtualizacao(m_p->pasta(), {}, caixaErro);
        QCOMPARE(r.erroGeral, caso == QLatin1String("semData"));
        QCOMPARE(r.falhas, falhas);
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().titulo, titulo);
        // Nothing is created where something was missing.
        QVERIFY(!QFileInfo::exists(m_p->caminho(QStringLiteral("data.mdb"))) ||
                caso != QLatin1String("semData"));
        QVERIFY(!QFileInfo::exists(banco(QStringLiteral("PMUM"))) ||
                caso != QLatin1String("semBanco"));
        // With data.mdb gone the updater cannot know of any body, so PMDOIS is expected to be
        // upgraded only in the other two cases.
        if (caso != QLatin1String("semData")) confereIgualAoNovo(QStringLiteral("PMDOIS"));
    }

    // The main program holds the folder: the updater says so, waits and then runs.
    void esperaOProgramaFechar()
    {
        doisOrgaos();
        // Held by pointer so that the test can let go of the folder halfway, as the main program
        // does when it closes.
        auto programa = std::make_unique<InstanciaUnica>(m_p->pasta());
        QVERIFY(programa->obtida());
        Atualizador a(m_p->pasta());
        // The spies must be in place before inicia, which emits aguardandoPrograma before it
        // returns.
        QSignalSpy aguardando(&a, &Atualizador::aguardandoPrograma);
        QSignalSpy terminou(&a, &Atualizador::terminou);
        a.inicia();
        QCOMPARE(aguardando.size(), 1);
        QVERIFY(terminou.isEmpty());
        // The column PessoaOrdenador comes only with the upgrade, so its absence shows that PMUM
        // was not touched during the wait.
        QVERIFY(!Banco::abre(banco(QStringLiteral("PMUM")))
                     .colunas(QStringLiteral("Pessoa"))
                     .contains(QStringLiteral("PessoaOrdenador")));
        // A second updater ends at once; the first one reads every body when it runs.
        Atualizador outro(m_p->pasta());
        QSignalSpy outroTerminou(&outro, &Atualizador::terminou);
        outro.inicia();
        QCOMPARE(outroTerminou.size(), 1);
        // Code 2 means that the updater ended without running; desisteDeEsperar gets the same code
        // for a cancelled wait.
        QCOMPARE(outroTerminou.first().first().toInt(), 2);
        // While it runs, the main program cannot start.
        programa.reset();
        // wait runs the event loop, in which the waiting updater notices that the folder is free
        // and does its work.
        QVERIFY(terminou.wait(60000));
        QCOMPARE(terminou.first().first().toInt(), 0);
        QCOMPARE(aguardando.size(), 1);
        confereIgualAoNovo(QStringLiteral("PMUM"));
        // The updater must have let go of the folder by now, although the object a still exists;
        // otherwise the program could not start after an upgrade.
        QVERIFY(InstanciaUnica(m_p->pasta()).obtida());
    }

    void desisteDeEsperar()
    {
        doisOrgaos();
        // Held to the end of the test, so the updater can never get past its wait.
        const InstanciaUnica programa(m_p->pasta());
        const QStringList antes = tudo(Banco::abre(banco(QStringLiteral("PMUM"))));
        Atualizador a(m_p->pasta());
        QSignalSpy terminou(&a, &Atualizador::terminou);
        a.inicia();
        // cancela answers true while the updater is still waiting, and terminou has been emitted
        // by the time it returns, so no event loop is needed here.
        QVERIFY(a.cancela());
        QCOMPARE(terminou.size(), 1);
        QCOMPARE(terminou.first().first().toInt(), 2);
        QCOMPARE(tudo(Banco::abre(banco(QStringLiteral("PMUM")))), antes);
    }

    void janela()
    {
        doisOrgaos();
        frmAtualiza w(m_p->pasta());
        QCOMPARE(w.windowTitle(), QStringLiteral("Atualização do VADU 2016"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("O VADU 2016 está atualizando seu sistema. Aguarde..."));
        // Connected before show, so that the end of the run cannot be missed. The window starts
        // the updater without further action and closes itself with the result code, 0 for
        // success.
        QSignalSpy fim(&w, &QDialog::finished);
        w.show();
        QVERIFY(fim.wait(60000));
        QCOMPARE(fim.first().first().toInt(), 0);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Atualizando banco de dados..."));
        confereIgualAoNovo(QStringLiteral("PMUM"));
        // No program beside the updater: nothing to offer.
        QVERIFY(m_m->caixas.isEmpty());
    }

    // At its end the window offers to open the program again; "Sim" starts it.
    void ofereceAbrirOPrograma_data()
    {
        QTest::addColumn<bool>("abre");
        QTest::newRow("sim") << true;
        QTest::newRow("nao") << false;
    }
    void ofereceAbrirOPrograma()
    {
#ifdef Q_OS_WIN
        QSKIP("the stand-in program is a shell script");
#endif
        QFETCH(bool, abre);
        doisOrgaos();
        // A stand-in for the program that leaves a mark in its folder.
        const QString programa = m_p->caminho(QStringLiteral("vadu"));
        QFile f(programa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script finds its folder through $0, so the mark lands beside it whatever the working
        // directory is.
        f.write("#!/bin/sh\necho aberto > \"$(dirname \"$0\")/aberto.txt\"\n");
        // Closed before it is run: the content must be on disk, and Linux refuses to execute a
        // file that is still open for writing.
        f.close();
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The answer is set before the window opens, because the question appears while fim.wait
        // is running and the test cannot step in there.
        m_m->responde(abre ? Resposta::Sim : Resposta::Nao);
        frmAtualiza w(m_p->pasta());
        QSignalSpy fim(&w, &QDialog::finished);
        w.show();
        QVERIFY(fim.wait(60000));
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral(
                     "A atualização do VADU 2016 terminou.\r\rDeseja abrir o VADU 2016 agora?")});
        QCOMPARE(m_m->ultima().botoes, Botoes::SimNao);
        const QString marca = m_p->caminho(QStringLiteral("aberto.txt"));
        // The program runs as a process of its own and may write its mark after the window has
        // closed, so the test polls for it.
        if (abre)
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marca), 30000);
        else
            QVERIFY(!QFileInfo::exists(marca));
    }
};

VADU_TESTE_JANELAS(TstAtualizador)
#include "tst_atualizador.moc"
