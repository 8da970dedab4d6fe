// Last year's Annex 28 fleet brought into the first bimester: the file's body
// checked, the previous year's rows replaced by its bimester 06 with the ids
// kept, and an id already used for another row refusing the whole import.
#include "platform/Erro.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"
#include "tools/VeiculosAnoAnterior.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Cases build last year's file with criaAnterior, then hand its path to Confere, which answers
// with a message, or to Importa, which changes the current body. The same path is reused
// throughout, so each call of criaAnterior replaces the file left by the one before.
class TesteVeiculosAnoAnterior : public QObject, CorpoTeste
{
    Q_OBJECT

    QString m_anterior;

    // Reads exactly the first three columns, so the query must select at least three. Rows come
    // back in query order, hence the ORDER BY where more than one is expected.
    static QStringList linhas(const QString& sql)
    {
        QStringList r;
        for (Consulta c = banco().consulta(sql); !c.eof(); c.proximo())
            r << c.texto(0) + u'|' + c.texto(1) + u'|' + c.texto(2);
        return r;
    }
    static QByteArray bytes(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The previous year's database: a copy of the body's, with its own rows.
    void criaAnterior(std::initializer_list<const char*> sql)
    {
        // SQLite's VACUUM INTO refuses a target that already has content, so the file of the
        // previous call has to go first.
        QFile::remove(m_anterior);
        banco().executa(QStringLiteral("VACUUM INTO ?"), {m_anterior});
        // Statements given by the caller must name their tables with the x. prefix; without it
        // they could reach the current body's tables instead.
        banco().anexa(m_anterior, QStringLiteral("x"));
        for (const char* s :
             {"DELETE FROM x.tabChave", "INSERT INTO x.tabChave (Codigo_tabOrgaos) VALUES ('P001')",
              "DELETE FROM x.tabAnexo28Aquisicao", "DELETE FROM x.tabAnexo28Locacao",
              "DELETE FROM x.tabAnexo28Cessao", "DELETE FROM x.tabAnexo28Veiculo"})
            banco().executa(QString::fromLatin1(s));
        // Runs after the defaults, so a case can override them, as the UPDATE to 'Z999' does with
        // the 'P001' row just inserted.
        for (const char* s : sql)
            banco().executa(QString::fromUtf8(s));
        // Detached before the conversion, which rewrites the same path and must not find it still
        // attached.
        banco().desanexa(QStringLiteral("x"));
        if (m_jet) EscritorJet::ConverteParaJet(m_anterior);
    }
    // Read only at the end of criaAnterior, so a case must set it before building the file.
    bool m_jet = false;

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        m_anterior = m_programa->caminho(QStringLiteral("Vadu2015.mdb"));
    }
    // Qt Test runs this before every test function and every data row, so the format chosen by one
    // row doesn't carry over to the next.
    void init()
    {
        m_jet = false;
        prepara(
            QStringLiteral("P001"), QStringLiteral("201601"),
            {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao", "tabAnexo28Veiculo"});
    }

    void confere_data() { EscritorJet::FormatosDoAnterior(); }
    void confere()
    {
        QFETCH(bool, jet);
        m_jet = jet;
        QCOMPARE(
            VeiculosAnoAnterior::Confere(m_sessao, m_programa->caminho(QStringLiteral("nada.mdb"))),
            QStringLiteral("Não foi possível abrir o banco selecionado!"));
        // 'Z999' differs from the 'P001' the session is prepared with.
        criaAnterior({"UPDATE x.tabChave SET Codigo_tabOrgaos = 'Z999'"});
        QCOMPARE(VeiculosAnoAnterior::Confere(m_sessao, m_anterior),
                 QStringLiteral("O banco de dados selecionado não pertence ao órgão atual."));
        criaAnterior({"DELETE FROM x.tabChave"});
        QCOMPARE(VeiculosAnoAnterior::Confere(m_sessao, m_anterior),
                 QStringLiteral("Não foi possível identificar o órgão no banco de dados!"));
        // With the default rows alone the body matches, and an empty message means the file is
        // accepted.
        criaAnterior({});
        QCOMPARE(VeiculosAnoAnterior::Confere(m_sessao, m_anterior), QString());
    }

    void importaOUltimoBimestre_data() { EscritorJet::FormatosDoAnterior(); }
    void importaOUltimoBimestre()
    {
        QFETCH(bool, jet);
        m_jet = jet;
        // Only the 201506 row should come across; id 4, from 201505, must be left behind.
        criaAnterior({"INSERT INTO x.tabAnexo28Aquisicao (idAquisicao, BimReferencia, "
                      "processoOrigem) VALUES "
                      "(3, '201506', 'P-6'), (4, '201505', 'P-5')",
                      "INSERT INTO x.tabAnexo28Veiculo (idVeiculo, idOrigem, BimReferencia, "
                      "situacao, placa) VALUES "
                      "(10, 3, '201506', 1, 'ABC1234')"});
        // Id 3 is also in the incoming file, but here it belongs to 201506, so it is replaced and
        // not taken as a clash. Id 8 is of the current year and must survive.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, processoOrigem) "
            "VALUES (3, '201506', 'VELHO'), (8, '201601', 'ATUAL')"));
        VeiculosAnoAnterior::Importa(m_sessao.banco, m_anterior);
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idAquisicao, BimReferencia, processoOrigem FROM tabAnexo28Aquisicao "
                     "ORDER BY 1")),
                 (QStringList{"3|201601|P-6", "8|201601|ATUAL"}));
        // The vehicle still points at origin 3, which holds because the acquisition kept its id
        // while both moved to 201601.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idVeiculo, idOrigem, BimReferencia FROM tabAnexo28Veiculo")),
                 QStringList{"10|3|201601"});
    }

    // A Jet file damaged, or without the settings table: refused before anything is read.
    void jetRecusado()
    {
        m_jet = true;
        criaAnterior({});
        {
            // The inner scope closes the file before Confere opens it.
            QFile f(m_anterior);
            // One byte less is enough for the size to stop being a whole number of pages.
            QVERIFY(f.resize(f.size() - 1));
        }
        QCOMPARE(
            VeiculosAnoAnterior::Confere(m_sessao, m_anterior),
            QStringLiteral(
                "O banco de dados '%1' está danificado e não pode ser lido (o tamanho do arquivo "
                "não é "
                "de páginas inteiras). Repare o arquivo na instalação anterior e tente novamente.")
                .arg(QDir::toNativeSeparators(m_anterior)));
        // A well-formed file this time, holding a single empty table and no tabChave, so it gets
        // the general message and not the one about damage.
        EscritorJet::Escreve(m_anterior,
                             {{QStringLiteral("tabAnexo28Veiculo"),
                               {{QStringLiteral("idVeiculo"), EscritorJet::Tipo::Longo}},
                               {}}});
        QCOMPARE(VeiculosAnoAnterior::Confere(m_sessao, m_anterior),
                 QStringLiteral("Não foi possível abrir o banco selecionado!"));
        m_jet = false;
    }

    // An id of the file the exercise already uses would be skipped and its
    // vehicles would point at another origin: nothing is imported.
    void idRepetidoRecusaTudo()
    {
        criaAnterior({"INSERT INTO x.tabAnexo28Aquisicao (idAquisicao, BimReferencia, "
                      "processoOrigem) VALUES "
                      "(3, '201506', 'P-6')"});
        // Id 3 now belongs to 201601, which makes it a clash. Id 5 is a 2015 row that a successful
        // import would replace, so its survival shows that the refusal left the old rows alone
        // too.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, processoOrigem) "
            "VALUES (3, '201601', 'ATUAL'), (5, '201504', 'VELHO')"));
        // Taken after the setup rows are in, so any later difference comes from the import.
        const QByteArray antes = bytes(CaminhoBancoOrgao());
        QString mensagem;
        try {
            VeiculosAnoAnterior::Importa(m_sessao.banco, m_anterior);
        } catch (const Erro& e) {
            mensagem = e.descricao();
        }
        // If Importa doesn't throw, the message stays empty and this check fails.
        QVERIFY2(mensagem.startsWith(QStringLiteral("O registro 3 de tabAnexo28Aquisicao")),
                 qPrintable(mensagem));
        QVERIFY(bytes(CaminhoBancoOrgao()) == antes);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabAnexo28Aquisicao")), 2);
    }
};

VADU_TESTE_NUCLEO(TesteVeiculosAnoAnterior)
#include "tst_veiculosanoanterior.moc"
