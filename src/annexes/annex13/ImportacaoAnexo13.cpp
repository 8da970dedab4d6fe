// Annex 13 of the generic import: contracts with their addenda.
#include "Importacoes.h"

#include "annexes/annex13/Anexo13.h"
#include "annexes/annex13/descricao/DescricaoAnexo13.h"

#include "platform/Banco.h"
#include "platform/Percentual.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

namespace {

using Descricao13::Aditivo;
using Descricao13::Contrato;

// The name doubles as the key of the cut field in a line, so layout, checks and writer must all
// ask for it through here. The cast works only while the enum follows the order of the described
// columns.
QString C13(Contrato c)
{
    return Descricao13::Contratos().coluna(int(c));
}

QString A13(Aditivo a)
{
    return Descricao13::Aditivos().coluna(int(a));
}

// DataUsual can answer with a date that is invalid. That ends the reading with nothing, and LeData
// is not tried; it gets only the texts for which DataUsual gave no answer at all.
std::optional<QDate> Data(const CamposLinha& c, const QString& nome)
{
    const QString t = c.value(nome).trimmed();
    // The files' usual form is read at once; any other as the program reads dates.
    if (const std::optional<QDate> d = DataUsual(t)) return d->isValid() ? d : std::nullopt;
    return LeData(t);
}

// A valid date as stored, anything else nothing.
QVariant DataRegra(const CamposLinha& c, const QString& nome)
{
    const std::optional<QDate> d = Data(c, nome);
    return d ? QVariant(*d) : QVariant();
}

// The order is binding: DatasDaLinha picks these names by position and DatasDe cuts them from the
// file in this sequence. The list can be built at program start because Contratos() makes its
// table on first use.
const QStringList Datas = {C13(Contrato::Inicio), C13(Contrato::Termino), C13(Contrato::Assinatura),
                           C13(Contrato::Publicacao)};

// The four dates of a line (both kinds share their names), each valid one as stored.
template <typename Linha> void DatasDaLinha(const CamposLinha& c, Linha& l)
{
    l.inicio = DataRegra(c, Datas.at(0));
    l.termino = DataRegra(c, Datas.at(1));
    l.assinatura = DataRegra(c, Datas.at(2));
    l.publicacao = DataRegra(c, Datas.at(3));
}

// Lays the four dates side by side, ten characters each. From 97 they start at 97, 107, 117 and
// 127, so the next field of a contract line begins at 137.
Layout DatasDe(int inicio)
{
    Layout l;
    for (const QString& n : Datas) {
        l.append(Bruto(n, inicio, 10));
        inicio += 10;
    }
    return l;
}

// The contracted person's document: a CPF for document type "0", else a CNPJ.
QString Documento(const CamposLinha& c)
{
    return c.value(c.value(QStringLiteral("TipoDocumento")) == u"0" ? QStringLiteral("CPF")
                                                                    : QStringLiteral("CNPJ"));
}

// The answers of the registers the run reads and never writes, each asked
// once a run: the person of a document, whether a CNPJ (or a permitted unit
// code) is valid. The stored contracts, amendments and legal bases are found
// among the run's keys (ChavesDaExecucao).
class Respostas13
{
public:
    explicit Respostas13(const Banco& banco) : m_banco(banco) {}
    QString idPessoa(const QString& documento)
    {
        // An empty answer is kept too, so a document that is not registered costs one query
        // however many lines repeat it.
        return lembra(m_pessoas, documento,
                      [&] { return PesquisasBanco::BuscaIdPessoa(m_banco, documento); });
    }
    bool cnpjValido(const QString& cnpj)
    {
        // A permitted unit code passes without a look at its digits. Otherwise the text needs 14
        // characters and its last two must equal what ValidaCNPJ returns; the length is tested
        // first, so no other size reaches that call.
        return lembra(m_cnpjs, cnpj, [&] {
            QString digitos = cnpj;
            return Documentos::VerificaUGPermitida(m_banco, cnpj) ||
                   (cnpj.size() == 14 && cnpj.right(2) == Documentos::ValidaCNPJ(m_banco, digitos));
        });
    }
    // The body's database, which the run's checks read.
    const Banco& banco() const { return m_banco; }

private:
    // Gives the kept answer for the key, or asks `pergunta` once and keeps what it says. Nothing
    // expires by itself: answers last until the object is replaced, which ImportadorGenerico13
    // does in aoIniciar.
    template <typename T, typename F>
    static T lembra(QHash<QString, T>& respostas, const QString& chave, F pergunta)
    {
        const auto i = respostas.constFind(chave);
        return i != respostas.cend() ? *i : *respostas.insert(chave, pergunta());
    }

    Banco m_banco;
    QHash<QString, QString> m_pessoas;
    QHash<QString, bool> m_cnpjs;
};

bool BaseLegal(const QString& codigo)
{
    return LinhaDeQualquerPeriodo(Descricao13::TabelaBaseLegal(),
                                  {{Descricao13::CodigoBaseLegal(), codigo}})
        .has_value();
}

// The first contract, of any period, whose number with its blanks cut off is
// the amendment's; nothing when there is none.
QVariant ContratoDoAditivo(const CamposLinha& c)
{
    // Both the check and the write of an amendment line come through here, so the column's name is
    // looked up once only.
    static const QString numero = C13(Contrato::Numero);
    const std::optional<qint64> id =
        LinhaDeQualquerPeriodo(Descricao13::Contratos().nome,
                               {{numero, c.value(QStringLiteral("Contrato")).trimmed()}}, true);
    return id ? QVariant(*id) : QVariant();
}

// Logs a text for each fault and returns how many there were. Blank numbers, values and validity
// dates let the checks go on, so one run can report several faults of a line. A missing signature
// or publication date ends them: the receipt, the document and the person are then not judged.
int CriticaContrato(Respostas13& m, const CamposLinha& c, const QString& linha, LogImportacao& log)
{
    int falhas = 0;
    const auto falha = [&](const QString& texto) {
        log.grava(QString(), texto);
        ++falhas;
    };
    if (EmBranco(c, C13(Contrato::Numero)))
        falha(linha + QStringLiteral("Informe o Número do Contrato;"));
    if (EmBranco(c, C13(Contrato::Valor)))
        falha(linha + QStringLiteral("Informe o Valor do Contrato;"));
    // Data gives nothing for a blank and for an unreadable date alike, so both get this text.
    if (!Data(c, C13(Contrato::Inicio)))
        falha(linha + QStringLiteral("Informe o Início Da Vigência;"));
    if (!Data(c, C13(Contrato::Termino)))
        falha(linha + QStringLiteral("Informe o Término Da Vigência;"));
    // Without a date to compare the checks of the line end here.
    const std::optional<QDate> assinatura = Data(c, C13(Contrato::Assinatura));
    if (!assinatura) {
        falha(linha + QStringLiteral("Informe a Data da Assinatura;"));
        return falhas;
    }
    // The limit itself is accepted, as the comparison is "less than": 31/12/1899 passes,
    // 30/12/1899 does not.
    const QDate minima(1899, 12, 31);
    if (*assinatura < minima)
        falha(linha +
              QStringLiteral("Data da Assinatura inferior a data mínima aceita ('31/12/1899');"));
    const std::optional<QDate> publicacao = Data(c, C13(Contrato::Publicacao));
    if (!publicacao) {
        falha(linha + QStringLiteral("Informe a Data de Publicação;"));
        return falhas;
    }
    if (*publicacao < minima)
        falha(linha +
              QStringLiteral("Data da Publicação inferior a data mínima aceita ('31/12/1899');"));
    const QString recibo = c.value(C13(Contrato::Recibo));
    if (!recibo.trimmed().isEmpty()) {
        QString convertido = recibo;
        if (!TextoNumerico(ConvertePontoDecimal(convertido)))
            falha(linha + QStringLiteral("Número do Recibo Anexo 38 com valores alfanuméricos."));
        else if (!ValidaLimiteLong(convertido.trimmed().toDouble()))
            falha(linha +
                  QStringLiteral("Número do Recibo Anexo 38 com valor acima do permitido."));
    }
    const QString tipo = c.value(QStringLiteral("TipoDocumento"));
    if (tipo.trimmed().isEmpty()) falha(TextoMensagem(m.banco(), 983));
    // Only "0" and "1" have a document check of their own. With another type neither block runs,
    // and the person lookup below goes by the CNPJ field.
    if (tipo == u"0") {
        QString cpf = c.value(QStringLiteral("CPF")).trimmed();
        if (cpf.size() != 11 || !ValidaCPF(cpf)) falha(TextoMensagem(m.banco(), 707));
    }
    if (tipo == u"1") {
        if (!m.cnpjValido(c.value(QStringLiteral("CNPJ")).trimmed()))
            falha(TextoMensagem(m.banco(), 981));
    }
    const QString documento = Documento(c);
    // The key is trimmed exactly as in the writer, so the lookup made there for the same line
    // finds this answer already kept.
    if (m.idPessoa(documento.trimmed()).isEmpty())
        falha(linha + QStringLiteral("Documento ") + documento +
              QStringLiteral(" não está cadastrado em Pessoa."));
    return falhas;
}

// Runs through to its end, so one line can log every fault it has. The dates are not judged here;
// DataRegra leaves one that cannot be read as null when the line is written.
int CriticaAditivo(const Banco& b, const CamposLinha& c, int numeroLinha, const QString& linha,
                   LogImportacao& log)
{
    int falhas = 0;
    const auto falha = [&](const QString& texto, const QString& rotulo = QString()) {
        log.grava(rotulo, texto);
        ++falhas;
    };
    const QString valor = c.value(A13(Aditivo::Valor));
    if (valor.trimmed().isEmpty()) falha(linha + QStringLiteral("Informe o Valor."));
    QString convertido = valor;
    if (!TextoNumerico(ConvertePontoDecimal(convertido)))
        falha(linha + QStringLiteral("Valor não numérico (") + valor +
              QStringLiteral("). Favor rever o arquivo de importação. "));
    if (EmBranco(c, A13(Aditivo::Termo)))
        falha(linha + QStringLiteral("Informe o Número do Aditivo;"));
    if (EmBranco(c, A13(Aditivo::Objetivo))) falha(linha + QStringLiteral("Informe o Objetivo;"));
    if (EmBranco(c, A13(Aditivo::Fundamento)))
        falha(linha + QStringLiteral("O Fundamento Legal deve ser Informado Corretamente;"));
    if (!BaseLegal(c.value(A13(Aditivo::Fundamento))))
        falha(linha + QStringLiteral("Base Legal inexistente;"));
    // The only fault here with a label: the line number goes into the label as well as into the
    // text.
    if (!ContratoDoAditivo(c).isValid())
        falha(linha.trimmed() + TextoMensagem(b, 970),
              QStringLiteral("Contratos e Aditivos - Num. Linha : ") +
                  QString::number(numeroLinha));
    return falhas;
}

} // namespace

// Puts the importer together: `layout` says where the fields of a line lie, `critica` judges the
// cut fields and `grava` writes them. All three go by the line's type, "3" for a contract and "4"
// for an amendment.
ImportadorAnexo ImportadorGenerico13(const Sessao& s)
{
    ImportadorAnexo i =
        BaseGenerica(13, {Descricao13::Contratos().nome, Descricao13::Aditivos().nome});
    i.tag = {}; // contract files carry no tag of their own
    i.tiposPrimeira = QStringLiteral("34");
    i.passaLinha = false; // the writer reads only the cut fields
    // Made once: every line of a large file asks for its layout.
    i.layout = [](QChar tipo) {
        // CPF and CNPJ overlap on purpose: the CNPJ takes 138 to 151 and the CPF the last eleven
        // of those places, 141 to 151. TipoDocumento decides which of the two is read. The value
        // starts at 83 and ends where the dates begin, at 97.
        static const Layout contrato =
            Layout{Bruto(C13(Contrato::Recibo), 8, 14), Bruto(C13(Contrato::Processo), 22, 20),
                   Bruto(C13(Contrato::Numero), 53, 30), Valor(C13(Contrato::Valor), 83)} +
            DatasDe(97) +
            Layout{Bruto(QStringLiteral("TipoDocumento"), 137, 1),
                   Bruto(QStringLiteral("CPF"), 141, 11), Bruto(QStringLiteral("CNPJ"), 138, 14)};
        // The contract's number is kept under "Contrato", a name that is no column of the
        // amendments table; ContratoDoAditivo reads it to find the parent row. The dates use the
        // contracts' column names, which both tables share.
        static const Layout aditivo =
            Layout{Bruto(QStringLiteral("Contrato"), 38, 30), Bruto(A13(Aditivo::Termo), 69, 16),
                   Bruto(A13(Aditivo::Objetivo), 85, 150), Bruto(A13(Aditivo::Fundamento), 235, 2),
                   Valor(A13(Aditivo::Valor), 237)} +
            DatasDe(251);
        // Any other type gets an empty layout, no faults in `critica` and no write in `grava`.
        return tipo == u'3' ? contrato : tipo == u'4' ? aditivo : Layout();
    };
    // The callbacks share this one object, and the pointer they hold keeps it alive after this
    // function returns. aoIniciar replaces the contents and not the pointer, so `critica` and
    // `grava` both see the fresh answers of a new run.
    auto respostas = std::make_shared<Respostas13>(s.banco);
    i.aoIniciar = [respostas, banco = s.banco] { *respostas = Respostas13(banco); };
    i.critica = [respostas](const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log) {
        const QString linha =
            QStringLiteral("Linha ") + QString::number(numeroLinha) + QStringLiteral(": ");
        const int falhas = tipo == u'3' ? CriticaContrato(*respostas, c, linha, log)
                           : tipo == u'4'
                               ? CriticaAditivo(respostas->banco(), c, numeroLinha, linha, log)
                               : 0;
        // The number of faults is lost here: one fault or five, the answer is -1.
        return falhas > 0 ? -1 : 0;
    };
    i.grava = [respostas](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        if (tipo == u'3') {
            Anexo13::Contrato l;
            // Stored as cut, without trimming, which is why ContratoDoAditivo has to compare
            // numbers with their blanks cut off.
            l.numero = c.value(C13(Contrato::Numero));
            l.processo = c.value(C13(Contrato::Processo));
            l.recibo = c.value(C13(Contrato::Recibo));
            l.valor = QVariant::fromValue(ValorRegra(c.value(C13(Contrato::Valor))));
            DatasDaLinha(c, l);
            l.idPessoa = respostas->idPessoa(Documento(c).trimmed());
            Anexo13::GravaContratoImportado(*contexto.execucao, l);
        } else if (tipo == u'4') {
            Anexo13::Aditivo l;
            l.termo = c.value(A13(Aditivo::Termo));
            l.objetivo = c.value(A13(Aditivo::Objetivo));
            l.fundamento = c.value(A13(Aditivo::Fundamento));
            l.valor = QVariant::fromValue(ValorRegra(c.value(A13(Aditivo::Valor))));
            DatasDaLinha(c, l);
            // Without a contract no stored amendment matches: the line adds one.
            Anexo13::GravaAditivoImportado(*contexto.execucao, ContratoDoAditivo(c), l);
        }
    };
    return i;
}
