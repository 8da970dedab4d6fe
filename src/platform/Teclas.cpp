#include "Teclas.h"

#include <QRegularExpression>

int FiltraTeclaDecimal(int codigo, EstadoTexto& e, int casas)
{
    const QString& t = e.texto;
    const int n = int(t.size());
    const int depois = n - e.inicio - e.tamanho;        // characters after the selection
    const int virgula = int(t.indexOf(QChar(','))) + 1; // position from 1; 0 when none
    auto trocaSelecaoPorZero = [&e] {
        e.texto = e.texto.left(e.inicio) + QChar('0') + e.texto.mid(e.inicio + e.tamanho);
        e.inicio += 1;
        e.tamanho = 0;
    };
    if (codigo == Tecla::Retrocesso) return codigo;
    // A text that holds a comma already is no amount once a second one goes in
    // ("120.000,00" typed, each point arriving as the comma): every key of it goes
    // in as typed, and the cell or box refuses it aloud when it is left, rather
    // than keep "120,00", an amount a thousand times too small.
    if (t.count(QChar(',')) > 1 && ((codigo >= '0' && codigo <= '9') || codigo == Tecla::Virgula))
        return codigo;
    if (codigo == Tecla::Virgula) {
        if (e.tamanho == n || t == QLatin1String("0") || t == QLatin1String("0,") ||
            t == QLatin1String(",")) {
            e.texto = QStringLiteral("0");
            e.inicio = 1;
            e.tamanho = 0;
            return codigo;
        }
        if (virgula == 0 && n < 3) {
            if (e.inicio == 0) {
                trocaSelecaoPorZero();
                return codigo;
            }
            return depois <= casas ? codigo : 0;
        }
        if (virgula == 0 && depois <= casas) return codigo;
        if (e.selecionado().contains(QChar(','))) {
            if (e.inicio != 0) return codigo;
            trocaSelecaoPorZero();
            return codigo;
        }
        // The comma stays out of the selection: a second one.
        return virgula != 0 ? codigo : 0;
    }
    if (codigo >= '0' && codigo <= '9') {
        if (virgula == 0 || n - virgula < casas || e.inicio < virgula || e.tamanho > 0)
            return codigo;
        return 0;
    }
    return 0;
}

void FiltraTeclaValor(int& codigo)
{
    switch (codigo) {
    case Tecla::Retrocesso:
    case Tecla::Enter:
    case Tecla::Virgula:
    case Tecla::Menos:
    case Tecla::Excluir:
        return;
    case Tecla::Ponto:
        // A typed point arrives as the decimal comma.
        codigo = Tecla::Virgula;
        return;
    default:
        if (codigo < '0' || codigo > '9') codigo = 0;
    }
}

void FiltraTeclaInteiro(int& codigo)
{
    switch (codigo) {
    case Tecla::Retrocesso:
    case Tecla::Enter:
    case Tecla::Menos:
    case Tecla::Excluir:
        return;
    default:
        if (codigo < '0' || codigo > '9') codigo = 0;
    }
}

void FiltraTeclaData(int& codigo)
{
    switch (codigo) {
    case Tecla::Retrocesso:
    case Tecla::Enter:
    case Tecla::Menos:
    case Tecla::Ponto:
    case Tecla::Barra:
    case Tecla::Excluir:
        return;
    default:
        if (codigo < '0' || codigo > '9') codigo = 0;
    }
}

int FiltraTeclaDataBarras(int codigo, EstadoTexto& e)
{
    FiltraTeclaData(codigo);
    const bool noFim = e.inicio + e.tamanho >= e.texto.size();
    if (codigo == Tecla::Barra && noFim && e.tamanho == 0 && e.texto.endsWith(QLatin1Char('/')))
        return 0;
    if (codigo < '0' || codigo > '9' || !noFim) return codigo;
    const QString novo = e.texto.left(e.inicio) + QChar(char16_t(codigo));
    static const QRegularExpression diaOuMes(QStringLiteral("^(\\d{2}|\\d{2}/\\d{2})$"));
    if (!diaOuMes.match(novo).hasMatch()) return codigo;
    e.texto = novo + QLatin1Char('/');
    e.inicio = int(e.texto.size());
    e.tamanho = 0;
    return 0;
}

void BloqueiaApostrofo(int& codigo)
{
    if (codigo == Tecla::Apostrofo) codigo = 0;
}
