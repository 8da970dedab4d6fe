/*
 * Checks a previous year's body database and copies its last-bimester rows into the current one.
 * Both entry points attach the file through Anexado, which is detached when the object goes out of
 * scope. Confere only compares the body codes and answers a text, while Importa changes data and
 * throws on failure. Importa does not repeat the body check, so Confere has to be called first.
 * The tables come from the registered descriptions, and the same column list serves both sides of
 * the copy.
 */
#include "VeiculosAnoAnterior.h"

#include "BancoAnexado.h"

#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/LeituraJet.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QFileInfo>

namespace VeiculosAnoAnterior {

namespace {

const QString Apelido = QStringLiteral("anoanterior");

// The tables the annexes take from the previous year.
QList<const TabelaAnexo*> Tabelas()
{
    return DescricoesRegistradas().tabelasDoAnoAnterior;
}

// tabChave is added to the annex tables because Confere reads the body code from it.
QStringList TabelasLidas()
{
    QStringList r{QStringLiteral("tabChave")};
    for (const TabelaAnexo* t : Tabelas())
        r << t->nome;
    return r;
}

// The key and the period come first, then the described columns. The key is copied as it is, which
// keeps references between the tables valid.
QString Colunas(const TabelaAnexo& t)
{
    QStringList c{Identificador(t.campo()), Identificador(t.periodo)};
    for (const QString& n : t.nomes())
        c << Identificador(n);
    return c.join(QStringLiteral(", "));
}

// The file attached beside the body database for as long as it lives.
class Anexado : public BancoAnexado
{
public:
    Anexado(const Banco& banco, const QString& caminho)
        : BancoAnexado(banco, existente(caminho), Apelido, TabelasLidas())
    {
    }

private:
    // Static because it runs while the base class's arguments are evaluated, before the object
    // exists.
    static QString existente(const QString& caminho)
    {
        if (!QFileInfo(caminho).isFile())
            throw Erro(QStringLiteral("Arquivo não encontrado: ") + caminho);
        return caminho;
    }
};

} // namespace

QString Confere(const Sessao& sessao, const QString& caminho)
{
    // Declared outside the try so that the value outlives the attachment, which ends before the
    // comparisons below.
    QVariant orgao;
    try {
        Anexado a(sessao.banco, caminho);
        orgao = a.banco().escalar(
            QStringLiteral("SELECT Codigo_tabOrgaos FROM %1.tabChave ORDER BY rowid LIMIT 1")
                .arg(Apelido));
    } catch (const ErroJet& e) {
        // A Jet file in use or damaged: what the user can mend.
        return e.descricao();
    } catch (...) {
        // A file that does not exist also ends here: the Erro thrown by existente is replaced by
        // this general text.
        return QStringLiteral("Não foi possível abrir o banco selecionado!");
    }
    if (!orgao.isValid())
        return QStringLiteral("Não foi possível identificar o órgão no banco de dados!");
    if (orgao.toString() != sessao.codigoOrgao)
        return QStringLiteral("O banco de dados selecionado não pertence ao órgão atual.");
    return {};
}

void Importa(const Banco& bancoOrgao, const QString& caminho)
{
    Anexado a(bancoOrgao, caminho);
    const Banco& banco = a.banco();
    const QString anterior = QString::number(AnoAnterior);
    // With 2023 and 2024 as the two years, rows of "202306" are read and end up as "202401".
    const QString origem = anterior + QStringLiteral("06");
    const QString destino = QString::number(AnoExercicio) + QStringLiteral("01");
    // Declared after the attachment, so it is destroyed first: SQLite cannot detach a database
    // inside an open transaction.
    Transacao t(banco);
    for (const TabelaAnexo* tabela : Tabelas()) {
        const QString nome = Identificador(tabela->nome);
        const QString periodo = Identificador(tabela->periodo);
        const QString id = Identificador(tabela->campo());
        // Runs before the id check, so ids held only by the body's own rows of the previous year
        // do not count as repeated.
        banco.executa(
            QStringLiteral("DELETE FROM %1 WHERE substr(%2, 1, 4) = ?").arg(nome, periodo),
            {anterior});
        // The table name without a prefix means the body's own table, since SQLite looks in the
        // main database before attached ones. The id is sought in every period, so a second import
        // is refused while rows of the first remain under bimester 01.
        const QVariant repetido =
            banco.escalar(QStringLiteral("SELECT a.%1 FROM %2.%3 a WHERE a.%4 = ? AND EXISTS "
                                         "(SELECT 1 FROM %3 b WHERE b.%1 = a.%1) "
                                         "ORDER BY 1 LIMIT 1")
                              .arg(id, Apelido, nome, periodo),
                          {origem});
        if (repetido.isValid())
            throw Erro(
                QStringLiteral(
                    "O registro %1 de %2 do ano anterior já existe com outro conteúdo no banco do "
                    "órgão. Nenhum dado foi importado.")
                    .arg(repetido.toString(), tabela->nome));
        const QString colunas = Colunas(*tabela);
        banco.executa(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.%1 WHERE %4 = ?")
                          .arg(nome, colunas, Apelido, periodo),
                      {origem});
        // The delete above left no row of the previous year, so this moves just the rows copied a
        // moment ago.
        banco.executa(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(nome, periodo),
                      {destino, origem});
    }
    t.confirma();
}

} // namespace VeiculosAnoAnterior
