#include "EsquemaBackup.h"

#include "annexes/descriptions/DescricaoAnexo13.h"
#include "annexes/descriptions/DescricaoAnexo14.h"
#include "annexes/descriptions/DescricaoAnexo26.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "provisioning/Orgaos.h"
#include "updater/Esquema.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QString Origem = QStringLiteral("Backup");

// A column as "table.column", and an index as "column_table", without case.
QString tabelaColuna(const QString& tabela, const QString& coluna)
{
    return (tabela + QLatin1Char('.') + coluna).toLower();
}
QString indice(const QString& coluna, const QString& tabela)
{
    return (coluna + QLatin1Char('_') + tabela).toLower();
}

// What an earlier version of the program left that the updater changes: the
// tables and columns it adds, the column it drops, the index it adds and the
// one it drops with that column.
const QStringList TabelasNovas = {Descricao14::TabelaRetencoes(), Descricao26::Responsavel().nome,
                                  QStringLiteral("UGs_Permitidas")};
const QStringList ColunasNovas = {
    QStringLiteral("pessoa.pessoaordenador"),
    tabelaColuna(Descricao13::Contratos().nome, Descricao13::Contratos().coluna(int(Descricao13::Contrato::Pessoa))),
    QStringLiteral("tabchave.orgao_sas"), QStringLiteral("taborgaos.naoexigecontador")};
// The accounts named their person themselves before the responsible persons had
// a table of their own: the column (and its index) the updater drops.
const QStringList ColunasAntigas = {
    tabelaColuna(Descricao26::Conta().nome, Descricao26::Responsavel().coluna(0))};
const QStringList IndicesNovos = {indice(Descricao13::ColunaContrato(), Descricao13::Aditivos().nome)};
const QStringList IndicesAntigos = {indice(Descricao26::Responsavel().coluna(0), Descricao26::Conta().nome)};

// Objects of one type by name without case.
QHash<QString, ObjetoEsquema> porNome(const Banco& b, const QString& tipo)
{
    QHash<QString, ObjetoEsquema> r;
    for (const ObjetoEsquema& o : ObjetosEsquema(b, QStringLiteral("main"), tipo))
        r.insert(o.nome.toLower(), o);
    return r;
}

QSet<QString> colunas(const Banco& b, const QString& tabela)
{
    QSet<QString> r;
    for (const QString& c : ColunasDe(b, tabela)) r.insert(c.toLower());
    return r;
}

} // namespace

namespace EsquemaBackup {

void CriaEsquemaReferencia(const QString& pastaPrograma, const QString& arquivo)
{
    const QString pasta = QDir(pastaPrograma).filePath(QStringLiteral("ScriptSQL/CreateTable"));
    if (!QFileInfo(pasta).isDir())
        throw Erro(Origem, 76, QStringLiteral("Pasta de scripts não encontrada: %1")
                                   .arg(QDir::toNativeSeparators(pasta)));
    // Built over an older file the scripts would fail or, worse, add to it.
    if (!Arquivos::Remove(arquivo))
        throw Erro(Origem, 0, QStringLiteral("Não foi possível apagar o arquivo %1.")
                                  .arg(QDir::toNativeSeparators(arquivo)));
    Banco b = Banco::abre(arquivo);
    try {
        Transacao t(b);
        b.executa(Orgaos::DDLAuxiliarBanco);
        for (const QString& a : Arquivos::ArquivosDaPasta(pasta)) {
            if (!a.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive)) continue;
            const QString texto = Orgaos::JuntaLinhasDDL(Orgaos::LeLinhasScript(a));
            const QString visao = Orgaos::NomeVisao(QFileInfo(a).fileName());
            try {
                b.executa(visao.isEmpty() ? texto
                                          : QStringLiteral("CREATE VIEW [") + Identificador(visao) +
                                                QStringLiteral("] AS ") + texto);
            } catch (const Erro& e) {
                throw Erro(e.origem(), e.numero(),
                           e.descricao() + QStringLiteral(" (arquivo %1)").arg(QDir::toNativeSeparators(a)));
            }
        }
        t.confirma();
    } catch (...) {
        b.fecha();
        throw;
    }
    b.fecha();
}

QString Diferencas(const Banco& banco, const Banco& referencia)
{
    QStringList d;
    const auto tabelas = porNome(banco, QStringLiteral("table"));
    const auto tabelasRef = porNome(referencia, QStringLiteral("table"));
    for (auto r = tabelasRef.cbegin(); r != tabelasRef.cend(); ++r) {
        if (!tabelas.contains(r.key())) {
            if (!TabelasNovas.contains(r.value().nome, Qt::CaseInsensitive))
                d << QStringLiteral("falta a tabela %1").arg(r.value().nome);
            continue;
        }
        const QSet<QString> tem = colunas(banco, r.value().nome);
        const QSet<QString> deve = colunas(referencia, r.value().nome);
        for (const QString& c : deve)
            if (!tem.contains(c) && !ColunasNovas.contains(r.key() + u'.' + c))
                d << QStringLiteral("falta a coluna %1 da tabela %2").arg(c, r.value().nome);
        for (const QString& c : tem)
            if (!deve.contains(c) && !ColunasAntigas.contains(r.key() + u'.' + c))
                d << QStringLiteral("a coluna %1 da tabela %2 não é do VADU").arg(c, r.value().nome);
    }
    for (auto t = tabelas.cbegin(); t != tabelas.cend(); ++t)
        if (!tabelasRef.contains(t.key()))
            d << QStringLiteral("a tabela %1 não é do VADU").arg(t.value().nome);

    // Indexes decide what may be stored (a unique one refuses rows): same name, same statement.
    const auto indices = porNome(banco, QStringLiteral("index"));
    const auto indicesRef = porNome(referencia, QStringLiteral("index"));
    for (auto r = indicesRef.cbegin(); r != indicesRef.cend(); ++r)
        if (!indices.contains(r.key()) && !IndicesNovos.contains(r.key()) &&
            tabelas.contains(r.value().tabela.toLower()))
            d << QStringLiteral("falta o índice %1").arg(r.value().nome);
    for (auto i = indices.cbegin(); i != indices.cend(); ++i) {
        const auto r = indicesRef.constFind(i.key());
        if (r == indicesRef.cend()) {
            if (!IndicesAntigos.contains(i.key()))
                d << QStringLiteral("o índice %1 não é do VADU").arg(i.value().nome);
        } else if (TextoNormalizado(r.value().sql) != TextoNormalizado(i.value().sql)) {
            d << QStringLiteral("o índice %1 difere do VADU").arg(i.value().nome);
        }
    }

    // Views only read; the updater makes again those that differ or are missing.
    const auto visoesRef = porNome(referencia, QStringLiteral("view"));
    for (const ObjetoEsquema& v : porNome(banco, QStringLiteral("view")))
        if (!visoesRef.contains(v.nome.toLower()))
            d << QStringLiteral("a consulta %1 não é do VADU").arg(v.nome);

    // A trigger runs on its own at the next write: none but the program's own.
    const auto gatilhosRef = porNome(referencia, QStringLiteral("trigger"));
    for (const ObjetoEsquema& g : porNome(banco, QStringLiteral("trigger"))) {
        const auto r = gatilhosRef.constFind(g.nome.toLower());
        if (r == gatilhosRef.cend() || TextoNormalizado(r.value().sql) != TextoNormalizado(g.sql))
            d << QStringLiteral("o gatilho %1 não é do VADU").arg(g.nome);
    }
    if (d.isEmpty()) return {};
    d.sort(Qt::CaseInsensitive);
    constexpr qsizetype Mostradas = 5;
    QString texto = d.mid(0, Mostradas).join(QStringLiteral("; "));
    if (d.size() > Mostradas)
        texto += QStringLiteral(" e mais %1 diferenças").arg(d.size() - Mostradas);
    return QStringLiteral("O banco de dados do backup não tem a estrutura do VADU ") +
           QStringLiteral("desta versão: ") + texto + u'.';
}

} // namespace EsquemaBackup
