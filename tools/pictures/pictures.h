#pragma once
// The pictures the generator draws.
#include <QByteArray>
#include <QImage>

// A die face 1..6, 50 x 46 pixels; `rowDie` selects the row dice' look (C), else the column dice' (B).
QImage drawDieFace(int value, bool rowDie);
// Reward picture n (1..14), 377 x 409 pixels.
QImage drawPupScene(int n);
// The farewell dog, 391 x 382 pixels.
QImage drawFarewellDog();
// A GIF89a file of the image, on a 256-colour palette made from the image itself.
QByteArray encodeGif(const QImage &image);
